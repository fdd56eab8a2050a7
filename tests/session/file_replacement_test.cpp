#include "session/file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "session/file_calls.h"
#include "session/save_failure.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace {

using Steps = std::vector<std::string>;

std::vector<std::string> FolderEntries() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The real file calls, each noted under the name of its step; the step named `Failing` fails
// with `Error` instead of being made (a close still closes, as a failed close does).
struct RecordedCalls {
  explicit RecordedCalls(std::string failing = "", int error = EIO)
      : Failing(std::move(failing)), Error(error) {}

  Steps Made;
  std::string Failing;
  int Error;
  int Folder = -1;

  bool Step(const std::string& name) {
    Made.push_back(name);
    if (name != Failing) return true;
    errno = Error;
    return false;
  }

  FileCalls Calls() {
    const FileCalls& real = RealFileCalls();
    return {
        [this, &real](const char* path, int flags, mode_t mode) {
          const bool folder = (flags & O_DIRECTORY) != 0;
          if (!Step(folder ? "open folder" : "open draft")) return -1;
          const int file = real.Open(path, flags, mode);
          if (folder) Folder = file;
          return file;
        },
        [this, &real](int file, const void* bytes, std::size_t count) -> ssize_t {
          return Step("write draft") ? real.Write(file, bytes, count) : -1;
        },
        [this, &real](int file) {
          return Step(file == Folder ? "flush folder" : "flush draft") ? real.Sync(file) : -1;
        },
        [this, &real](int file) {
          const bool closes = Step(file == Folder ? "close folder" : "close draft");
          return real.Close(file) == 0 && closes ? 0 : -1;
        },
        [this, &real](const char* from, const char* to) {
          return Step("rename") ? real.Rename(from, to) : -1;
        },
        [this, &real](const char* path) { return Step("remove") ? real.Remove(path) : -1; },
    };
  }
};

TEST(ReplaceFileWith, AGoodWriteReplacesTheTargetAndLeavesNoDraft) {
  ScratchFolder folder(false);
  std::ofstream("target.bin") << "a much longer earlier content";
  ASSERT_TRUE(ReplaceFileWith("target.bin", "new"));
  EXPECT_EQ(FileText("target.bin"), "new");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
}

TEST(ReplaceFileWith, AWriteThatFailsPartWayLeavesTheTargetAndNoDraft) {
  ScratchFolder folder(false);
  std::ofstream("target.bin") << "earlier";
  {
    const FileSizeLimit diskFull(4);  // the draft can take only 4 of the 10 bytes
    EXPECT_EQ(ReplaceFileWith("target.bin", "0123456789").Failure, SaveFailure::DiskFull);
  }
  EXPECT_EQ(FileText("target.bin"), "earlier");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
}

// A power cut keeps only what was flushed: the draft's bytes must be on the disk before its
// name takes the target's place, and that name must be on the disk before the save counts.
TEST(ReplaceFileWith, FlushesTheDraftBeforeTheRenameAndTheFolderAfterIt) {
  ScratchFolder folder(false);
  std::ofstream("target.bin") << "earlier";
  RecordedCalls recorded;
  ASSERT_TRUE(ReplaceFileWith("target.bin", "new", recorded.Calls()));
  EXPECT_EQ(recorded.Made, (Steps{"open draft", "write draft", "flush draft", "close draft",
                                  "open folder", "rename", "flush folder", "close folder"}));
  EXPECT_EQ(FileText("target.bin"), "new");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
}

TEST(ReplaceFileWith, AFailureBeforeTheRenameLeavesThePreviousFileAndNoDraft) {
  const Steps written{"open draft", "write draft", "flush draft", "close draft"};
  const auto then = [&written](Steps more) {
    Steps steps = written;
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  };
  const struct {
    std::string failing;
    Steps made;  // the steps up to the failure, then only the clearing up
  } cases[] = {
      {"open draft", {"open draft"}},
      {"write draft", {"open draft", "write draft", "close draft", "remove"}},
      {"flush draft", then({"remove"})},
      {"close draft", then({"remove"})},
      {"open folder", then({"open folder", "remove"})},
      {"rename", then({"open folder", "rename", "remove", "close folder"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    ScratchFolder folder(false);
    std::ofstream("target.bin") << "earlier";
    RecordedCalls recorded(c.failing);
    EXPECT_FALSE(ReplaceFileWith("target.bin", "new", recorded.Calls()));
    EXPECT_EQ(recorded.Made, c.made);
    EXPECT_EQ(FileText("target.bin"), "earlier");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
  }
}

// After the rename the new file stands whole; a folder flush that fails leaves it unsure on the
// disk, so the save counts as failed and is made again. A file system without folders to flush
// (EINVAL, as on some network shares) is no failure.
TEST(ReplaceFileWith, AFolderThatCannotBeFlushedFailsTheSaveWithTheNewFileWhole) {
  const struct {
    int error;
    bool saved;
  } cases[] = {{EIO, false}, {EINVAL, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    ScratchFolder folder(false);
    std::ofstream("target.bin") << "earlier";
    RecordedCalls recorded("flush folder", c.error);
    EXPECT_EQ(ReplaceFileWith("target.bin", "new", recorded.Calls()), c.saved);
    EXPECT_EQ(recorded.Made.back(), "close folder");
    EXPECT_EQ(FileText("target.bin"), "new");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"target.bin"});
  }
}

// Why a save failed is told from the call that failed, whichever step it was; the clearing up
// after it does not hide the cause.
TEST(ReplaceFileWith, TellsWhyFromTheCallThatFailed) {
  const struct {
    std::string failing;
    int error;
    SaveFailure failure;
  } cases[] = {
      {"write draft", ENOSPC, SaveFailure::DiskFull},
      {"write draft", EDQUOT, SaveFailure::DiskFull},
      {"write draft", EFBIG, SaveFailure::DiskFull},
      {"close draft", ENOSPC, SaveFailure::DiskFull},  // a share that tells only at the close
      {"open draft", ENOENT, SaveFailure::FolderGone},
      {"open folder", ENOENT, SaveFailure::FolderGone},
      {"rename", ENOENT, SaveFailure::FolderGone},
      {"open draft", ENOTDIR, SaveFailure::FolderTakesNoFile},
      {"open draft", EACCES, SaveFailure::FolderTakesNoFile},
      {"open draft", EPERM, SaveFailure::FolderTakesNoFile},
      {"open draft", EROFS, SaveFailure::FolderTakesNoFile},
      {"flush draft", EIO, SaveFailure::Unknown},
      {"flush folder", EIO, SaveFailure::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing + " " + std::to_string(c.error));
    ScratchFolder folder(false);
    std::ofstream("target.bin") << "earlier";
    RecordedCalls recorded(c.failing, c.error);
    EXPECT_EQ(ReplaceFileWith("target.bin", "new", recorded.Calls()).Failure, c.failure);
  }
  ScratchFolder folder(false);
  EXPECT_EQ(ReplaceFileWith("target.bin", "new").Failure, SaveFailure::None);
}

// A share that drops may answer with an error that names no cause (EIO, ESTALE): what stands at
// the folder's path then tells it.
TEST(ReplaceFileWith, AFailureWithoutACauseIsToldFromWhatStandsAtTheFolder) {
  ScratchFolder scratch(false);
  std::filesystem::create_directory("folder");
  std::ofstream("file") << "not a folder";
  const struct {
    const char* folder;
    SaveFailure failure;
  } cases[] = {
      {"folder", SaveFailure::Unknown},
      {"missing", SaveFailure::FolderGone},
      {"file", SaveFailure::FolderTakesNoFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(FailureOfWriteInto(c.folder, ESTALE), c.failure);
  }
  // An errno that names the cause is believed whatever stands there now.
  EXPECT_EQ(FailureOfWriteInto("folder", ENOSPC), SaveFailure::DiskFull);
}

// The supervisor's answers are made readable by their owner only from the moment the draft is
// created, so that no reader ever finds them open, and a replaced file that was open to all
// becomes owner-only too. The umask is cleared, so that only the mode asked for narrows it.
TEST(ReplaceFileWith, MakesTheFileWithTheModeAskedFromTheStart) {
  namespace fs = std::filesystem;
  const struct {
    mode_t mode;
    fs::perms perms;
  } cases[] = {{SharedFileMode, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::group_write |
                                    fs::perms::others_read | fs::perms::others_write},
               {OwnerOnlyFileMode, fs::perms::owner_read | fs::perms::owner_write}};
  const mode_t umaskBefore = ::umask(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ScratchFolder folder(false);
    std::ofstream("target.csv") << "earlier";
    fs::permissions("target.csv", fs::perms(0644));
    std::vector<mode_t> draftModes;
    FileCalls calls = RealFileCalls();
    calls.Open = [&draftModes](const char* path, int flags, mode_t mode) {
      if ((flags & O_CREAT) != 0) draftModes.push_back(mode);
      return RealFileCalls().Open(path, flags, mode);
    };
    ASSERT_TRUE(ReplaceFileWith("target.csv", "answers", calls, c.mode));
    EXPECT_EQ(draftModes, std::vector<mode_t>{c.mode});
    EXPECT_EQ(fs::status("target.csv").permissions(), c.perms);
    EXPECT_EQ(FileText("target.csv"), "answers");
  }
  ::umask(umaskBefore);
}

}  // namespace
