#include "session/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Read a chunk at a time: what is held grows only with what the file gives, whatever size it
// claims (a file being written on another computer).
constexpr std::size_t ChunkSize = std::size_t{64} << 10;

BoundedFile Refused(FileRead state, std::uint64_t size = 0) {
  return {state, {}, size, 0};
}

BoundedFile Failed(int error) {
  return {FileRead::Unreadable, {}, 0, error};
}

// Reads the open file to its end, or one byte past the limit.
BoundedFile ReadOpenFile(int file, std::uint64_t limit, const ReadCall& read) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return Failed(errno);
  if (!S_ISREG(status.st_mode)) return Refused(FileRead::NotAFile);
  const auto statedSize = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
  if (statedSize > limit) return Refused(FileRead::TooLarge, statedSize);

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

BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit) {
  return ReadFileBounded(path, limit, [](int file, void* bytes, std::size_t count) {
    return ::read(file, bytes, count);
  });
}

BoundedFile ReadFileBounded(const std::string& path, std::uint64_t limit, const ReadCall& read) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return errno == ENOENT ? Refused(FileRead::Missing) : Failed(errno);
  BoundedFile result = ReadOpenFile(file, limit, read);
  ::close(file);
  return result;
}

std::string TooLargeMessage(std::string_view name, std::uint64_t limit) {
  const std::string size = limit % Megabytes(1) == 0 && limit > 0
                               ? std::to_string(limit / Megabytes(1)) + " MB"
                               : std::to_string(limit) + " bytes";
  return std::string(name) + " is larger than " + size + ": not read.";
}
