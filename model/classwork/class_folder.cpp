/*
 * Lists a class folder's session files and those of its immediate subfolders, each with a stamp
 * taken when it is found. ListClassSessionFiles calls AddSessionFiles on the class folder, which
 * also collects the subfolders, then on each subfolder with no collecting, so the search goes
 * exactly one level deep. All file-system access goes through a FolderCalls pair. FileSystemCalls
 * wires that pair to readdir and stat, and ClassSessionFiles uses it, keeping only the paths and
 * turning a failed listing into an error code.
 */
#include "model/classwork/class_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "session/session_names.h"

namespace {

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder) {
  // The unique_ptr closes the listing on every return path, including the early one below.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    // Some file systems do not tell the kind in the listing: asked of the entry itself then.
    struct stat status {};
    // AT_SYMLINK_NOFOLLOW makes a link to a folder count as no folder, as a listing's DT_DIR does.
    // If fstatat fails, the entry stays a non-folder.
    if (entry->d_type == DT_UNKNOWN &&
        ::fstatat(::dirfd(listing.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
      isFolder = S_ISDIR(status.st_mode);
    entries.push_back({name, isFolder});
  }
  return entries;
}

// stat follows links, so a link to a regular file stamps as regular. A negative size is clamped to
// 0 before the unsigned cast. The time is flattened to nanoseconds: 5 s and 250 ns give
// 5,000,000,250.
std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(status.st_dev),
                   static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0)),
                   std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
                   S_ISREG(status.st_mode)};
}

// extension() keeps the leading dot and looks only at the last suffix, so only the final one
// decides.
bool IsSessionFileName(const std::string& name) {
  return std::filesystem::path(name).extension() == SessionFileExtension;
}

// The regular session files directly in the folder, added to the list.
bool AddSessionFiles(const std::filesystem::path& folder, const FolderCalls& calls,
                     std::vector<ListedSessionFile>& files,
                     std::vector<std::filesystem::path>* subfolders) {
  const std::optional<std::vector<FolderEntry>> entries = calls.List(folder.string());
  // A false result lets the caller tell an unlistable folder from an empty one; for subfolders the
  // result is ignored.
  if (!entries) return false;
  for (const FolderEntry& entry : *entries) {
    const std::filesystem::path path = folder / entry.Name;
    // A hidden folder (a file server's snapshots, a desktop's trash) holds no student's files.
    if (entry.Folder && subfolders != nullptr && !entry.Name.starts_with('.'))
      subfolders->push_back(path);
    // A folder never counts as a file, even when it is named like a session file. The stamp then
    // drops FIFOs and devices, and any path that no longer stats.
    if (entry.Folder || !IsSessionFileName(entry.Name)) continue;
    if (const std::optional<FileStamp> stamp = calls.Stamp(path.string()); stamp && stamp->Regular)
      files.push_back({path, *stamp});
  }
  return true;
}

}  // namespace

FolderCalls FileSystemCalls() {
  return {ListFolder, StampOf};
}

std::optional<std::vector<ListedSessionFile>> ListClassSessionFiles(
    const std::filesystem::path& folder, const FolderCalls& calls) {
  std::vector<ListedSessionFile> files;
  std::vector<std::filesystem::path> subfolders;
  if (!AddSessionFiles(folder, calls, files, &subfolders)) return std::nullopt;
  // Passing nullptr stops collection, so a subfolder's own subfolders are never searched.
  for (const std::filesystem::path& subfolder : subfolders)
    AddSessionFiles(subfolder, calls, files, nullptr);
  // Files are ordered by path element by element, so files of the class folder and of the
  // subfolders interleave by name.
  std::sort(files.begin(), files.end(),
            [](const ListedSessionFile& a, const ListedSessionFile& b) { return a.Path < b.Path; });
  return files;
}

std::vector<std::filesystem::path> ClassSessionFiles(const std::filesystem::path& folder,
                                                     std::error_code& error) {
  error.clear();
  const std::optional<std::vector<ListedSessionFile>> listed =
      ListClassSessionFiles(folder, FileSystemCalls());
  if (!listed) {
    // Any failure to list the class folder is reported as this one code, whatever its cause.
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
  }
  std::vector<std::filesystem::path> paths;
  for (const ListedSessionFile& file : *listed) paths.push_back(file.Path);
  return paths;
}
