#include "session/file_replacement.h"

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "session/drafts.h"

namespace {

bool IsReadOnly(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return false;
  return (status.permissions() & std::filesystem::perms::owner_write) ==
         std::filesystem::perms::none;
}

// Each step below answers 0 when it succeeded, else the errno of the call that failed: the
// calls made to clear up after a failure must not hide why it failed.

int WriteAll(int file, std::string_view bytes, const FileCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t written = calls.Write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;  // no progress and no reason given
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Writes the bytes to a new file at the draft path, flushes it to the disk and closes it. A
// draft that cannot be completed is removed; a file that was there already is never touched.
int WriteDraft(const std::string& draft, std::string_view bytes, const FileCalls& calls,
               mode_t mode) {
  const int file = calls.Open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) return errno;
  int error = WriteAll(file, bytes, calls);
  if (error == 0 && calls.Sync(file) != 0) error = errno;
  // A network share may tell only at the close that the disk is full.
  if (calls.Close(file) != 0 && error == 0) error = errno;
  if (error != 0) calls.Remove(draft.c_str());
  return error;
}

}  // namespace

SaveResult ReplaceFileWith(const std::string& path, std::string_view bytes, const FileCalls& calls,
                           mode_t mode, const ReplaceOptions& options) {
  if (path.empty() || IsReadOnly(path)) return {SaveFailure::Unknown};
  const std::filesystem::path target(path);
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  const auto failed = [&folder](int error) {
    return SaveResult{FailureOfWriteInto(folder, error)};
  };
  const std::string draft = NewDraftPath(path);
  if (const int error = WriteDraft(draft, bytes, calls, mode); error != 0) return failed(error);
  if (options.ClearDrafts)
    ClearStaleDrafts(folder, target.filename().string(), draft, calls.Remove);
  if (options.MayRename && !options.MayRename()) {
    calls.Remove(draft.c_str());
    return {SaveFailure::Withheld};
  }
  // The folder is opened before the rename, so that a folder that cannot be opened fails the
  // call while the previous file still stands.
  const int folderFile = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (folderFile < 0 || calls.Rename(draft.c_str(), path.c_str()) != 0) {
    const int error = errno;
    calls.Remove(draft.c_str());
    if (folderFile >= 0) calls.Close(folderFile);
    return failed(error);
  }
  // EINVAL: a file system (some network shares) that keeps no folder to flush; nothing to wait for.
  const int error = calls.Sync(folderFile) == 0 ? 0 : errno;
  calls.Close(folderFile);
  return error == 0 || error == EINVAL ? SaveResult{} : failed(error);
}
