/*
 * Reads and keeps the two byte ranges of a session record that the class view shows. ShownParts
 * names the ranges by field offsets. ReadShownParts checks the file's size, fills only those
 * ranges, then checks the signature and the reference. ShownPartsOf copies the same ranges, in
 * order, into a string, and RestoreShownParts writes them back, so a record kept as text can be
 * rebuilt.
 */
#include "model/classview/class_view_record.h"

#include <algorithm>
#include <cstddef>

#include "model/classwork/class_session_file.h"
#include "model/creation/session_creation.h"
#include "session/bounded_file.h"
#include "session/session_names.h"

namespace {

// A half-open byte range [Begin, End) within TSessionRecord.
struct RecordPart {
  std::size_t Begin;
  std::size_t End;
};

// From the signature to the last progress flag; from the sample's temperature to the last
// chi-squared.
constexpr RecordPart ShownParts[] = {
    {offsetof(TSessionRecord, Signature), offsetof(TSessionRecord, SampleWeight)},
    {offsetof(TSessionRecord, SampleTemperature), offsetof(TSessionRecord, AnaFittedCurve)},
};

}  // namespace

std::string ReadShownParts(const std::filesystem::path& path, TSessionRecord& record) {
  // Opened as every reader of the folder opens: a FIFO at a session's name never holds the view.
  OpenedFile file(path.string());
  if (file.State() == FileRead::NotAFile) return NotAFileProblem;
  if (file.State() != FileRead::Whole) return UnreadableProblemOf(file.Error());
  // The size is checked before any byte is read, so a file that is not one record long leaves
  // record untouched.
  if (file.Size() != SessionRecordSize) return WrongSizeProblem(file.Size());
  // Each part lands at its own offset in record; bytes outside ShownParts keep what they held
  // before, such as values from a file read earlier.
  auto* bytes = reinterpret_cast<char*>(&record);
  for (const RecordPart& part : ShownParts) {
    if (!file.ReadAt(part.Begin, bytes + part.Begin, part.End - part.Begin))
      return UnreadableProblemOf(file.Error());
  }
  // Checked on the bytes just read, so a file refused here has already overwritten record's shown
  // parts.
  if (record.Signature.Text() != SessionSignature) return NotASessionProblem;
  // The file's stem must name the record's own session reference; otherwise the file is reported
  // as another session's.
  if (!NamesSession(path.stem().string(), record.SessionReference.Text()))
    return OtherSessionProblem(record);
  return {};
}

std::string ShownPartsOf(const TSessionRecord& record) {
  const auto* bytes = reinterpret_cast<const char*>(&record);
  std::string parts;
  for (const RecordPart& part : ShownParts) parts.append(bytes + part.Begin, part.End - part.Begin);
  return parts;
}

void RestoreShownParts(std::string_view parts, TSessionRecord& record) {
  auto* bytes = reinterpret_cast<char*>(&record);
  for (const RecordPart& part : ShownParts) {
    const std::size_t length = part.End - part.Begin;
    // substr and copy stop at the end of parts, so a short string fills only what it has and the
    // rest of that range keeps its old bytes; remove_prefix is clamped because removing more than
    // size() is undefined.
    parts.substr(0, length).copy(bytes + part.Begin, length);
    parts.remove_prefix(std::min(length, parts.size()));
  }
}
