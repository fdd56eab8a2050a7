/*
 * Builds once, on first use, the table of real calls behind FileCalls, each passing its arguments
 * straight on; the rename goes through std::rename.
 */
#include "session/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

const FileCalls& RealFileCalls() {
  static const FileCalls calls{
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      [](int file, const void* bytes, std::size_t count) { return ::write(file, bytes, count); },
      [](int file) { return ::fsync(file); },
      [](int file) { return ::close(file); },
      [](const char* from, const char* to) { return std::rename(from, to); },
      [](const char* path) { return ::unlink(path); },
  };
  return calls;
}
