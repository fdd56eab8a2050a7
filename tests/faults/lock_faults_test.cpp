// Two programs on one session when the folder misbehaves: a save held up in the middle while
// another program takes the session over, a lock that cannot be read for a moment, a lock
// deleted by hand, and stray files at the lock's name. The other program is a child process, as
// a second computer's program would be; the pauses and failures go through the session's calls.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "faults/fault_processes.h"
#include "model/lab/lab_session.h"
#include "session/lock_messages.h"
#include "session/session_folder.h"
#include "support/file_contents.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;

const std::string LockFile = std::string(WorkingSessionFolder) + "/CRASH.qlx.lock";

// The lock file as if its holder had not written it for `age`: its file time and the refresh
// time it names.
void AgeLock(minutes age) {
  LockReading lock = ReadLock(LockFile);
  ASSERT_EQ(lock.State, LockState::Named);
  lock.Holder.Refreshed = LockClock::now() - age;
  std::ofstream(LockFile, std::ios::binary | std::ios::trunc) << LockText(lock.Holder);
  fs::last_write_time(LockFile, fs::file_time_type::clock::now() - age);
}

// The session CRASH saved as the old record, and the program that holds it.
class LockFaults : public ::testing::Test {
 protected:
  void Open(LabSession& session) {
    session.Session = records[0];
    ASSERT_EQ(session.OpenLocked(TwoRecordsReference, LockClock::now()).Result, LockTaking::Taken);
    ASSERT_FALSE(session.SaveSession().RecordFailed);
  }

  const ScratchFolder folder;
  const TwoRecords records = MakeTwoRecords();
  const fs::path file = SessionFilePath(TwoRecordsReference);
};

// A laptop lid closed, or a flush hung on a hard-mounted share, while the draft was written:
// meanwhile the lock went stale and a second program took the session over and saved. When the
// first goes on, its save must not replace the second's file.
TEST_F(LockFaults, ASaveHeldUpWhileAnotherProgramTakesOverIsRefusedAndTheOthersFileStays) {
  bool heldUp = false;
  bool otherSaved = false;
  LabSessionCalls calls;
  calls.Files.Sync = [&](int draftOrFolder) {
    if (!heldUp) {
      heldUp = true;  // the first flush is the draft's
      AgeLock(minutes(11));
      const pid_t other = StartChild([&] {
        LabSession taker(WorkingSessionFolder);
        taker.Session = records[1];
        const LockAttempt found = taker.OpenLocked(TwoRecordsReference, LockClock::now());
        if (found.Result != LockTaking::Held || found.Stale != Staleness::NotRefreshed ||
            !taker.TakeOver(LockClock::now()) || taker.SaveSession().RecordFailed)
          ::_exit(1);
        ::_exit(0);  // its lock stays, as a program still running would keep it
      });
      otherSaved = ChildSucceeded(other);
    }
    return RealFileCalls().Sync(draftOrFolder);
  };
  LabSession first(WorkingSessionFolder, calls);
  first.Session = records[0];
  ASSERT_EQ(first.OpenLocked(TwoRecordsReference, LockClock::now()).Result, LockTaking::Taken);
  const CommitOutcome outcome = first.SaveSession();

  ASSERT_TRUE(heldUp);
  ASSERT_TRUE(otherSaved);
  EXPECT_TRUE(outcome.RecordFailed);
  const LockHolder taker = ReadLock(LockFile).Holder;
  EXPECT_NE(taker.Process, ::getpid());
  EXPECT_EQ(outcome.Refusal, TakenOverRefusal(TwoRecordsReference, taker));
  EXPECT_EQ(first.Access(), SessionAccess::TakenOver);
  EXPECT_TRUE(IsRecord(FileBytes(file), records[1]));
  EXPECT_TRUE(DraftsBeside(file).empty());
}

// A share that reconnects answers one read of the lock with EIO: the save reads it again and
// goes on. Failing for a whole save, the save is not made this time but the session is not
// lost: the next save, with the share back, writes it and the lines that waited.
TEST_F(LockFaults, ALockThatCannotBeReadForAMomentIsNotTakenOver) {
  int failures = 0;
  LabSessionCalls calls;
  calls.LockRead = [&failures](int lock, void* bytes, std::size_t count) -> ssize_t {
    if (failures > 0) {
      --failures;
      errno = EIO;
      return -1;
    }
    return ::read(lock, bytes, count);
  };
  LabSession first(WorkingSessionFolder, calls);
  Open(first);

  failures = 1;
  first.Session = records[1];
  EXPECT_FALSE(first.SaveSession().RecordFailed);
  EXPECT_TRUE(IsRecord(FileBytes(file), records[1]));

  failures = 1'000;
  first.Session = records[0];
  const CommitOutcome unsure = first.Commit(NotebookEntry{{"event", "test"}});
  EXPECT_EQ(
      unsure.Refusal,
      LockUnsureRefusal(TwoRecordsReference, "CRASH.qlx.lock cannot be read: input/output error."));
  EXPECT_TRUE(first.Unsaved());
  EXPECT_EQ(first.Access(), SessionAccess::Locked);
  EXPECT_TRUE(IsRecord(FileBytes(file), records[1]));

  failures = 0;
  const CommitOutcome again = first.SaveSession();
  EXPECT_FALSE(again.RecordFailed);
  EXPECT_TRUE(again.Refusal.empty());
  EXPECT_TRUE(IsRecord(FileBytes(file), records[0]));
  EXPECT_TRUE(fs::exists(std::string(WorkingSessionFolder) + "/CRASH.notebook"));
  EXPECT_TRUE(DraftsBeside(file).empty());
}

// A lock deleted by hand (or by a cleaning script) is no take-over: the holder takes it again,
// exclusively, and saves; a program that created it in between would have kept it.
TEST_F(LockFaults, ALockDeletedByHandIsTakenAgainAndTheSaveGoesOn) {
  LabSession first(WorkingSessionFolder);
  Open(first);
  fs::remove(LockFile);
  first.Session = records[1];
  const CommitOutcome outcome = first.SaveSession();
  EXPECT_FALSE(outcome.RecordFailed);
  EXPECT_TRUE(outcome.Refusal.empty());
  EXPECT_TRUE(IsRecord(FileBytes(file), records[1]));
  EXPECT_EQ(ReadLock(LockFile).Holder.Process, ::getpid());
  EXPECT_EQ(first.Access(), SessionAccess::Locked);

  // Deleted, and taken by another program before the save looks: that one keeps it.
  fs::remove(LockFile);
  LabSession other(WorkingSessionFolder);
  other.Session = records[0];
  ASSERT_EQ(other.OpenLocked(TwoRecordsReference, LockClock::now()).Result, LockTaking::Taken);
  EXPECT_EQ(first.SaveSession().Refusal.substr(0, 31), "Session CRASH was taken over by");
  EXPECT_TRUE(IsRecord(FileBytes(file), records[1]));
  other.ReleaseLock();
}

// A directory, a FIFO or a lock dated a year ahead at the lock's name: the student logs in, is
// told what was there, and holds the session. The FIFO would hold any reader that waits for a
// writer: the watchdog ends a hang as a failure.
TEST_F(LockFaults, AStrayFileAtTheLocksNameLocksNoStudentOut) {
  ::alarm(30);
  const LockClock::time_point ahead = LockClock::now() + std::chrono::hours(24 * 365);
  const struct {
    const char* what;
    std::function<void()> make;
    const char* replaced;
  } cases[] = {
      {"a folder", [] { fs::create_directory(LockFile); }, "a folder"},
      {"a FIFO", [] { ::mkfifo(LockFile.c_str(), 0666); }, "a FIFO"},
      {"a lock dated ahead",
       [ahead] {
         std::ofstream(LockFile) << LockText({"LAB-07", "anna", 4242, ahead, ahead, "a1"});
       },
       "a lock dated in the future"},
  };
  for (const auto& c : cases) {
    c.make();
    LabSession session(WorkingSessionFolder);
    session.Session = records[0];
    const LockAttempt attempt = session.OpenLocked(TwoRecordsReference, LockClock::now());
    EXPECT_EQ(attempt.Result, LockTaking::Taken) << c.what;
    EXPECT_EQ(attempt.Replaced, c.replaced) << c.what;
    EXPECT_FALSE(session.SaveSession().RecordFailed) << c.what;
    session.ReleaseLock();
    EXPECT_FALSE(fs::exists(fs::symlink_status(LockFile))) << c.what;
  }
  ::alarm(0);
}

}  // namespace
