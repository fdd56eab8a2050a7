/*
 * Reads one file of a class folder as a session record, or gives the plain reason it is refused.
 * ReadClassSessionFile checks in turn that the file is regular and could be read, that it is
 * exactly one record, that it carries the signature, that range repair leaves it unchanged and
 * that its file name names its session. The first failing check gives the Problem. IsFoundName
 * lets a caller take each session only under the name FoundSessionPath gives it.
 */
#include "model/classwork/class_session_file.h"

#include <string_view>
#include <system_error>

#include "catalogue/catalogue_limits.h"
#include "model/creation/session_creation.h"
#include "session/session_file.h"
#include "session/session_names.h"
#include "session/session_repair.h"

namespace {

// The record's bytes, as the file holds them.
std::string_view Bytes(const TSessionRecord& record) {
  return {reinterpret_cast<const char*>(&record), SessionRecordSize};
}

ClassSessionFile Refused(std::string problem) {
  return {nullptr, std::move(problem)};
}

}  // namespace

std::string UnreadableProblemOf(int error) {
  // An errno of 0 gives the bare words, with no cause appended.
  return error == 0 ? "cannot be read" : "cannot be read: " + ErrorWords(error);
}

std::string WrongSizeProblem(std::uint64_t bytes) {
  return "wrong size: " + std::to_string(bytes) + " bytes, a session file has " +
         std::to_string(SessionRecordSize);
}

std::string OtherSessionProblem(const TSessionRecord& record) {
  return "holds another session (" + record.SessionReference.Utf8() + ")";
}

ClassSessionFile ReadClassSessionFile(const std::filesystem::path& path) {
  auto record = std::make_unique<TSessionRecord>();
  const BoundedFile file = ReadSessionRecord(path.string(), *record);
  if (file.State == FileRead::NotAFile) return Refused(NotAFileProblem);
  // A too-large file passes on to the size check, so it is reported as the wrong size rather than
  // unreadable.
  if (file.State != FileRead::Whole && file.State != FileRead::TooLarge)
    return Refused(UnreadableProblemOf(file.Error));
  if (!IsOneRecord(file)) return Refused(WrongSizeProblem(file.Size));
  if (record->Signature.Text() != SessionSignature) return Refused(NotASessionProblem);

  // Values already in range are kept bit for bit, so any change means a damaged file.
  auto repaired = std::make_unique<TSessionRecord>(*record);
  BringIntoRange(*repaired, InstalledCatalogueLimits());
  // Any byte changed by BringIntoRange means some value lay outside its range.
  if (Bytes(*repaired) != Bytes(*record)) return Refused("damaged: values outside their ranges");
  if (!NamesSession(path.stem().string(), record->SessionReference.Text()))
    return Refused(OtherSessionProblem(*record));
  return {std::move(record), {}};
}

bool IsFoundName(const std::filesystem::path& path, const TSessionRecord& record) {
  const std::filesystem::path found = FoundSessionPath(
      path.parent_path().string(), record.SessionReference.Text(), SessionFileExtension);
  // Only file names are compared, since both paths lie in the same folder.
  return found.filename() == path.filename();
}
