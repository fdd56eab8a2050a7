#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

// The file-system calls through which a file is replaced, each with the meaning and the return
// value of its POSIX namesake (-1 and errno on failure). The real calls are the default; a test
// puts its own in their place to see the order of the calls or to make any one of them fail.
struct FileCalls {
  std::function<int(const char* path, int flags, mode_t mode)> Open;
  std::function<ssize_t(int file, const void* bytes, std::size_t count)> Write;
  std::function<int(int file)> Sync;  // fsync: the file's bytes, or a folder's names, on the disk
  std::function<int(int file)> Close;
  std::function<int(const char* from, const char* to)> Rename;
  std::function<int(const char* path)> Remove;
};

const FileCalls& RealFileCalls();
