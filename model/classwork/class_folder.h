#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// Finding the session files of a class: the session files (*.qlx) of the class folder and, one
// level down, of its subfolders (a folder per student). Only regular files count: a FIFO, a
// device or a folder named like a session file is passed over, so that nothing left in a shared
// folder can hold a reader. The file-system calls go through FolderCalls, so that a rescan can
// count them.

// What tells that a file changed without reading it: a save renames a new file in (another
// inode), a notebook line makes it longer, and any write moves its modification time.
struct FileStamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::uint64_t Size = 0;
  std::int64_t ModifiedNs = 0;  // since 1970-01-01 00:00 UTC, in nanoseconds
  bool Regular = false;         // a regular file, not a FIFO, device or folder
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// One name in a folder, as its listing gives it.
struct FolderEntry {
  std::string Name;
  bool Folder = false;  // a folder itself, not a link to one
};

// The two calls a listing makes, each one request to the file system (a folder's listing, a
// file's status).
struct FolderCalls {
  // The names in the folder other than "." and ".."; none when it cannot be listed.
  std::function<std::optional<std::vector<FolderEntry>>(const std::string& folder)> List;
  // The stamp of the file at the path, links followed; none when there is nothing there.
  std::function<std::optional<FileStamp>(const std::string& path)> Stamp;
};

// The calls made on this computer's file system.
FolderCalls FileSystemCalls();

// A session file found, with the stamp it had when found.
struct ListedSessionFile {
  std::filesystem::path Path;  // the class folder / [subfolder /] name
  FileStamp Stamp;
};

// The regular session files of the class folder and of its subfolders, sorted by path; none when
// the class folder cannot be listed (a subfolder that cannot be listed adds nothing).
std::optional<std::vector<ListedSessionFile>> ListClassSessionFiles(
    const std::filesystem::path& folder, const FolderCalls& calls);

// The paths of ListClassSessionFiles through this computer's file system. The error tells when
// the class folder cannot be listed.
std::vector<std::filesystem::path> ClassSessionFiles(const std::filesystem::path& folder,
                                                     std::error_code& error);
