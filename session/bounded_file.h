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

// The calls through which every reader of this file opens and reads, with the meaning and the
// return values of POSIX open and read. The real calls are the default; a test puts its own in
// their place (ReadingCallsInPlace) to make them fail as a file server does, with EACCES, EIO or
// ESTALE, even where it runs as root and permissions stop nothing.
struct ReadingCalls {
  std::function<int(const char* path, int flags)> Open;
  ReadCall Read;
};

const ReadingCalls& RealReadingCalls();

// Puts the calls in place of the real ones for every reader of the process while it lives. For
// tests: one at a time, made before any reading thread starts.
class ReadingCallsInPlace {
 public:
  explicit ReadingCallsInPlace(ReadingCalls calls);
  ~ReadingCallsInPlace();
  ReadingCallsInPlace(const ReadingCallsInPlace&) = delete;
  ReadingCallsInPlace& operator=(const ReadingCallsInPlace&) = delete;

 private:
  ReadingCalls calls_;
};

// A file opened for reading as ReadFileBounded opens it: without waiting, and kept open only when
// it is a regular file. Closed when the object goes.
class OpenedFile {
 public:
  explicit OpenedFile(const std::string& path);
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  // Whole when the file is open, else why not: Missing, NotAFile or Unreadable (with Error).
  FileRead State() const { return state_; }
  int Error() const { return error_; }
  // The size the open file states.
  std::uint64_t Size() const { return size_; }
  // The open file's descriptor, to read it on; -1 when it is not open.
  int Handle() const { return handle_; }
  // Reads exactly `count` bytes from `offset`; false when the file ends before, or a read fails
  // (Error() then tells why).
  bool ReadAt(std::uint64_t offset, char* bytes, std::size_t count);

 private:
  int handle_ = -1;
  FileRead state_ = FileRead::Unreadable;
  int error_ = 0;
  std::uint64_t size_ = 0;
};

// Reads the file at the path whole when it holds at most `limit` bytes.
BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit);
// The same through the given read call (a test's, to make the file grow while it is read).
BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit, const ReadCall& read);

// The report of a file too large to read, by its name: "ABC.notebook is larger than 16 MB: not
// read." A limit of whole megabytes (2^20 bytes) is told in megabytes, any other in bytes.
std::string TooLargeMessage(std::string_view name, std::uint64_t limit);

// The system's words for the errno of a failed call, starting in lower case: "permission
// denied", "input/output error", "stale file handle".
std::string ErrorWords(int error);

// 2^20 bytes, the megabyte of the limits.
constexpr std::uint64_t Megabytes(std::uint64_t count) {
  return count << 20;
}
