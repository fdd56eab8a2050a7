#include "session/session_names.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "session/file_moves.h"
#include "session/record_types.h"

namespace {

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// The session file exists under the reference's old name only. Never for an ASCII reference,
// whose two names are one; no file is looked at then.
bool KeptUnderOldName(const std::string& folder, std::string_view reference) {
  const std::string old = SessionPath(folder, reference, SessionFileExtension, NameForm::OldLatin1);
  const std::string utf8 = SessionPath(folder, reference, SessionFileExtension);
  return old != utf8 && Exists(old) && !Exists(utf8);
}

}  // namespace

std::string SessionPath(const std::string& folder, std::string_view reference,
                        std::string_view extension, NameForm form) {
  const std::string name =
      form == NameForm::Utf8 ? Utf8FromLatin1(reference) : std::string(reference);
  return folder + "/" + name + std::string(extension);
}

std::string FoundSessionPath(const std::string& folder, std::string_view reference,
                             std::string_view extension) {
  std::string utf8 = SessionPath(folder, reference, extension);
  if (!KeptUnderOldName(folder, reference) || Exists(utf8)) return utf8;
  return SessionPath(folder, reference, extension, NameForm::OldLatin1);
}

bool NamesSession(std::string_view fileStem, std::string_view reference) {
  return fileStem == reference || fileStem == Utf8FromLatin1(reference);
}

bool MoveToUtf8Names(const std::string& folder, std::string_view reference) {
  if (!KeptUnderOldName(folder, reference)) return true;
  // The session file last: until it has moved the session is found under its old name, and
  // each of its other files under whichever name it has, so a move cut short by a crash is
  // finished by the next save.
  std::vector<FileMove> moves;
  for (const std::string_view extension :
       {NotebookExtension, TextRecordExtension, SessionFileExtension}) {
    FileMove move{SessionPath(folder, reference, extension, NameForm::OldLatin1),
                  SessionPath(folder, reference, extension)};
    if (Exists(move.From) && !Exists(move.To)) moves.push_back(std::move(move));
  }
  return MoveFilesTogether(moves);
}
