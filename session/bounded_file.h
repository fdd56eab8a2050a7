#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Reading a file that others can write (a shared sessions folder, a roster, a notebook) without
// ever holding more of it than a stated limit far above any real file of its kind. The size is
// taken from the open file before anything is read, and the reading stops one byte past the
// limit, so that a file that grows while it is read is refused too. The file is opened without
// waiting (O_NONBLOCK) and only a regular file is read: a FIFO or a device put at a file's name
// (by hand, or behind a symlink) never holds the reader.

enum class FileRead {
  Whole,       // Bytes holds the whole file
  Missing,     // no file at the path
  NotAFile,    // a folder, a FIFO, a device: anything but a regular file
  Unreadable,  // it cannot be opened or read
  TooLarge,    // larger than the limit: nothing kept
};

struct BoundedFile {
  FileRead State = FileRead::Unreadable;
  // The file's bytes when Whole, else empty.
  std::string Bytes;
  // Whole: the bytes read. TooLarge: the size found, more than the limit.
  std::uint64_t Size = 0;
  // Unreadable: the errno of the call that failed (EACCES, EIO, ESTALE...), for the cause's words.
  int Error = 0;
};

// The read call, with the meaning and the return value of POSIX read.
using ReadCall = std::function<ssize_t(int file, void* bytes, std::size_t count)>;

// Reads the file at the path whole when it holds at most `limit` bytes.
BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit);
// The same through the given read call (a test's, to make the file grow while it is read).
BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit, const ReadCall& read);

// The report of a file too large to read, by its name: "ABC.notebook is larger than 16 MB: not
// read." A limit of whole megabytes (2^20 bytes) is told in megabytes, any other in bytes.
std::string TooLargeMessage(std::string_view name, std::uint64_t limit);

// 2^20 bytes, the megabyte of the limits.
constexpr std::uint64_t Megabytes(std::uint64_t count) {
  return count << 20;
}
