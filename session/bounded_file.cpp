#include "session/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <utility>

namespace {

// Read a chunk at a time: what is held grows only with what the file gives, whatever size it
// claims (a file being written on another computer).
constexpr std::size_t ChunkSize = std::size_t{64} << 10;

// The calls in use: the real ones unless a test has put its own in place.
const ReadingCalls* callsInPlace = nullptr;

const ReadingCalls& Calls() {
  return callsInPlace != nullptr ? *callsInPlace : RealReadingCalls();
}

BoundedFile Refused(FileRead state, std::uint64_t size = 0) {
  return {state, {}, size, 0};
}

BoundedFile Failed(int error) {
  return {FileRead::Unreadable, {}, 0, error};
}

// Reads the open file to its end, or one byte past the limit.
BoundedFile ReadOpenFile(int file, std::uint64_t statedSize, std::uint64_t limit,
                         const ReadCall& read) {
  BoundedFile whole{FileRead::Whole, {}, 0, 0};
  whole.Bytes.reserve(static_cast<std::size_t>(std::min(statedSize, limit)));
  std::string chunk(ChunkSize, '\0');
  while (true) {
    // Never more than one byte past the limit in all.
    const std::uint64_t wanted = std::min<std::uint64_t>(ChunkSize, limit + 1 - whole.Size);
    const ssize_t count = read(file, chunk.data(), static_cast<std::size_t>(wanted));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Failed(errno);
    if (count == 0) return whole;
    whole.Size += static_cast<std::uint64_t>(count);
    if (whole.Size > limit) return Refused(FileRead::TooLarge, whole.Size);
    whole.Bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace

const ReadingCalls& RealReadingCalls() {
  static const ReadingCalls real{
      [](const char* path, int flags) { return ::open(path, flags); },
      [](int file, void* bytes, std::size_t count) { return ::read(file, bytes, count); }};
  return real;
}

ReadingCallsInPlace::ReadingCallsInPlace(ReadingCalls calls) : calls_(std::move(calls)) {
  callsInPlace = &calls_;
}

ReadingCallsInPlace::~ReadingCallsInPlace() {
  callsInPlace = nullptr;
}

OpenedFile::OpenedFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever.
  handle_ = Calls().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle_ < 0) {
    error_ = errno;
    state_ = error_ == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    return;
  }
  struct stat status {};
  if (::fstat(handle_, &status) != 0) {
    error_ = errno;
  } else if (!S_ISREG(status.st_mode)) {
    state_ = FileRead::NotAFile;
  } else {
    state_ = FileRead::Whole;
    size_ = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    return;
  }
  ::close(handle_);
  handle_ = -1;
}

OpenedFile::~OpenedFile() {
  if (handle_ >= 0) ::close(handle_);
}

bool OpenedFile::ReadAt(std::uint64_t offset, char* bytes, std::size_t count) {
  if (handle_ < 0) return false;
  if (::lseek(handle_, static_cast<off_t>(offset), SEEK_SET) < 0) {
    error_ = errno;
    return false;
  }
  while (count > 0) {
    const ssize_t got = Calls().Read(handle_, bytes, count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    if (got <= 0) return false;
    bytes += got;
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit) {
  return ReadFileBounded(path, limit, Calls().Read);
}

BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit, const ReadCall& read) {
  const OpenedFile file(path);
  if (file.State() == FileRead::Unreadable) return Failed(file.Error());
  if (file.State() != FileRead::Whole) return Refused(file.State());
  if (file.Size() > limit) return Refused(FileRead::TooLarge, file.Size());
  return ReadOpenFile(file.Handle(), file.Size(), limit, read);
}

std::string TooLargeMessage(std::string_view name, std::uint64_t limit) {
  const std::string size = limit % Megabytes(1) == 0 && limit > 0
                               ? std::to_string(limit / Megabytes(1)) + " MB"
                               : std::to_string(limit) + " bytes";
  return std::string(name) + " is larger than " + size + ": not read.";
}

std::string ErrorWords(int error) {
  std::string words = std::generic_category().message(error);
  if (!words.empty())
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}
