#include "session/bounded_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace {

constexpr std::uint64_t Limit = 1000;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file of the size that holds no data on the disk: a hole from start to end.
void WriteSparseFile(const std::string& path, std::uint64_t size) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(file, 0);
  ASSERT_EQ(::ftruncate(file, static_cast<off_t>(size)), 0);
  ::close(file);
}

// The real read, counting the bytes it hands over.
struct CountedRead {
  std::uint64_t Calls = 0;
  std::uint64_t Bytes = 0;
  ReadCall Call() {
    return [this](int file, void* bytes, std::size_t count) {
      ++Calls;
      const ssize_t got = ::read(file, bytes, count);
      if (got > 0) Bytes += static_cast<std::uint64_t>(got);
      return got;
    };
  }
};

TEST(ReadFileBounded, ReadsUpToTheLimitWholeAndRefusesOneByteMore) {
  const ScratchFolder folder;
  const struct {
    std::uint64_t size;
    FileRead state;
  } cases[] = {{0, FileRead::Whole},
               {1, FileRead::Whole},
               {Limit - 1, FileRead::Whole},
               {Limit, FileRead::Whole},
               {Limit + 1, FileRead::TooLarge},
               {100 * Limit, FileRead::TooLarge}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // Bytes that differ from place to place, so that a wrong offset shows.
    std::string bytes;
    for (std::uint64_t i = 0; i < c.size; ++i) bytes += static_cast<char>('a' + i % 26);
    WriteFile("file", bytes);
    CountedRead read;
    const BoundedFile file = ReadFileBounded("file", Limit, read.Call());
    EXPECT_EQ(file.State, c.state);
    EXPECT_EQ(file.Size, c.size);
    EXPECT_EQ(file.Bytes, c.state == FileRead::Whole ? bytes : "");
    // A file larger than the limit is refused on its size alone.
    if (c.state == FileRead::TooLarge) {
      EXPECT_EQ(read.Calls, 0u);
    }
  }
}

// Three gigabytes that cost no disk: refused by the size of the open file, nothing of it read.
TEST(ReadFileBounded, AHugeFileIsRefusedBeforeAnythingIsRead) {
  const ScratchFolder folder;
  constexpr std::uint64_t huge = std::uint64_t{3} << 30;
  WriteSparseFile("huge", huge);
  CountedRead read;
  const BoundedFile file = ReadFileBounded("huge", Megabytes(16), read.Call());
  EXPECT_EQ(file.State, FileRead::TooLarge);
  EXPECT_EQ(file.Size, huge);
  EXPECT_TRUE(file.Bytes.empty());
  EXPECT_EQ(read.Calls, 0u);
}

// The file was within the limit when opened and grows past it while it is read (another computer
// appending): the reading stops one byte past the limit and keeps nothing.
TEST(ReadFileBounded, AFileThatGrowsWhileReadIsRefusedAtTheLimit) {
  const ScratchFolder folder;
  WriteFile("growing", std::string(Limit / 2, 'x'));
  CountedRead read;
  const ReadCall counted = read.Call();
  bool grown = false;
  const BoundedFile file =
      ReadFileBounded("growing", Limit, [&](int handle, void* bytes, std::size_t count) {
        if (!grown) {
          std::ofstream("growing", std::ios::binary | std::ios::app)
              << std::string(100 * Limit, 'y');
          grown = true;
        }
        return counted(handle, bytes, count);
      });
  EXPECT_EQ(file.State, FileRead::TooLarge);
  EXPECT_TRUE(file.Bytes.empty());
  EXPECT_EQ(read.Bytes, Limit + 1);
}

TEST(ReadFileBounded, TellsAMissingFileFromAFolder) {
  const ScratchFolder folder;
  std::filesystem::create_directory("folder");
  EXPECT_EQ(ReadFileBounded("missing", Limit).State, FileRead::Missing);
  EXPECT_EQ(ReadFileBounded("folder", Limit).State, FileRead::NotAFile);
  EXPECT_EQ(ReadFileBounded("Sessions/missing/file", Limit).State, FileRead::Missing);
}

// A FIFO with no writer would hold a plain open for ever, and /dev/zero behind a symlink never
// ends: both are refused at once, unread. (A hang here is caught by the test's time limit.)
TEST(ReadFileBounded, RefusesAFifoAndADeviceWithoutWaiting) {
  const ScratchFolder folder;
  ASSERT_EQ(::mkfifo("fifo", 0644), 0);
  std::filesystem::create_symlink("/dev/zero", "zero");
  for (const char* name : {"fifo", "zero"}) {
    SCOPED_TRACE(name);
    CountedRead read;
    const BoundedFile file = ReadFileBounded(name, Limit, read.Call());
    EXPECT_EQ(file.State, FileRead::NotAFile);
    EXPECT_EQ(read.Calls, 0u);
  }
}

TEST(ReadFileBounded, KeepsTheCauseOfAFailedRead) {
  const ScratchFolder folder;
  WriteFile("file", "bytes");
  const BoundedFile file = ReadFileBounded("file", Limit, [](int, void*, std::size_t) -> ssize_t {
    errno = EIO;
    return -1;
  });
  EXPECT_EQ(file.State, FileRead::Unreadable);
  EXPECT_EQ(file.Error, EIO);
}

TEST(TooLargeMessage, NamesTheFileAndTheLimitInMegabytesWhenWhole) {
  EXPECT_EQ(TooLargeMessage("ABC.notebook", Megabytes(16)),
            "ABC.notebook is larger than 16 MB: not read.");
  EXPECT_EQ(TooLargeMessage("roster.csv", std::uint64_t{4} << 20),
            "roster.csv is larger than 4 MB: not read.");
  EXPECT_EQ(TooLargeMessage("ABC.qlx", 663188), "ABC.qlx is larger than 663188 bytes: not read.");
}

}  // namespace

namespace {

// Every reader of the process goes through the calls put in place: a server that refuses the
// open, or fails the read, gives its errno, and the words for it.
TEST(ReadingCallsInPlace, MakeEveryBoundedReadFailAsTheServerSays) {
  const ScratchFolder folder;
  WriteFile("file", "bytes");
  {
    const ReadingCallsInPlace refusing({[](const char*, int) {
                                          errno = EACCES;
                                          return -1;
                                        },
                                        RealReadingCalls().Read});
    const BoundedFile file = ReadFileBounded("file", Limit);
    EXPECT_EQ(file.State, FileRead::Unreadable);
    EXPECT_EQ(ErrorWords(file.Error), "permission denied");
  }
  {
    const ReadingCallsInPlace failing({RealReadingCalls().Open, [](int, void*, std::size_t) {
                                         errno = EIO;
                                         return ssize_t{-1};
                                       }});
    const BoundedFile file = ReadFileBounded("file", Limit);
    EXPECT_EQ(file.State, FileRead::Unreadable);
    EXPECT_EQ(ErrorWords(file.Error), "input/output error");
    OpenedFile opened("file");
    char byte = 0;
    EXPECT_FALSE(opened.ReadAt(0, &byte, 1));
    EXPECT_EQ(opened.Error(), EIO);
  }
  EXPECT_EQ(ReadFileBounded("file", Limit).Bytes, "bytes");
}

}  // namespace
