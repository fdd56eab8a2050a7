#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/lab/lab_session.h"
#include "session/lock_messages.h"
#include "session/session_file.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;

const LockClock::time_point TenFortyTwo =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} + std::chrono::hours{10} + minutes{42};
const char* const LockFile = "Sessions/ABC.qlx.lock";
const char* const SessionFile = "Sessions/ABC.qlx";

NotebookEntry Line() {
  return NotebookEntry{{"event", "test"}};
}

// Session ABC as created, on disk, and two programs that open it: `first` holds its lock from
// 10:42 on.
class SessionAccessTest : public ::testing::Test {
 protected:
  SessionAccessTest() {
    FillCreatedSession(first.Session, "ABC");
    EXPECT_TRUE(SaveSession("Sessions", first.Session));
    EXPECT_EQ(first.OpenLocked("ABC", TenFortyTwo).Result, LockTaking::Taken);
    FillCreatedSession(second.Session, "ABC");
  }

  ScratchFolder folder;
  LabSession first{"Sessions"};
  LabSession second{"Sessions"};
};

TEST_F(SessionAccessTest, ASecondProgramFindsTheSessionHeldAndOpenedReadOnlySavesNothing) {
  const std::string file = FileText(SessionFile);
  const std::string lock = FileText(LockFile);
  const LockAttempt attempt = second.OpenLocked("ABC", TenFortyTwo + minutes(3));
  EXPECT_EQ(attempt.Result, LockTaking::Held);
  EXPECT_EQ(attempt.Stale, Staleness::Fresh);
  EXPECT_EQ(attempt.Holder.Taken, TenFortyTwo);
  EXPECT_EQ(second.Access(), SessionAccess::Unlocked);  // until the student chooses
  EXPECT_FALSE(second.TakeOver(TenFortyTwo + minutes(3)));

  second.OpenReadOnly();
  second.Session.CurrentMeasurement = 9;
  for (const CommitOutcome& outcome :
       {second.SaveSession(), second.Commit(Line()), second.Note(Line())}) {
    EXPECT_EQ(outcome.Refusal, ReadOnlyRefusal);
    EXPECT_TRUE(outcome.RecordFailed);
  }
  second.RefreshLock(TenFortyTwo + minutes(4));
  second.ReleaseLock();
  EXPECT_EQ(FileText(SessionFile), file);
  EXPECT_EQ(FileText(LockFile), lock);
  EXPECT_FALSE(fs::exists("Sessions/ABC.notebook"));
  EXPECT_TRUE(first.SaveRefusal().empty());
}

TEST_F(SessionAccessTest, TheHolderRefreshesItsLockAndSavesAsEver) {
  first.RefreshLock(TenFortyTwo + minutes(1));
  const auto named = ReadLock(LockFile);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Taken, TenFortyTwo);
  EXPECT_EQ(named->Refreshed, TenFortyTwo + minutes(1));
  // Refreshed, it is not stale ten minutes after it was taken.
  EXPECT_EQ(second.OpenLocked("ABC", TenFortyTwo + minutes(11)).Stale, Staleness::Fresh);

  first.Session.CurrentMeasurement = 5;
  const CommitOutcome outcome = first.Commit(Line());
  EXPECT_TRUE(outcome.Refusal.empty());
  EXPECT_FALSE(outcome.RecordFailed);
  EXPECT_TRUE(fs::exists("Sessions/ABC.notebook"));
}

TEST_F(SessionAccessTest, AStaleLockIsTakenOverAndItsFormerHolderSavesNothing) {
  ASSERT_EQ(second.OpenLocked("ABC", TenFortyTwo + minutes(11)).Stale, Staleness::NotRefreshed);
  ASSERT_TRUE(second.TakeOver(TenFortyTwo + minutes(11)));
  EXPECT_EQ(second.Access(), SessionAccess::Locked);
  second.Session.CurrentMeasurement = 7;
  EXPECT_TRUE(second.SaveSession().Refusal.empty());
  const std::string saved = FileText(SessionFile);
  const std::string lock = FileText(LockFile);

  // The former holder's refresh finds the lock taken and leaves it.
  first.RefreshLock(TenFortyTwo + minutes(12));
  EXPECT_EQ(first.Access(), SessionAccess::TakenOver);
  const LockHolder taker = *ReadLock(LockFile);
  first.Session.CurrentMeasurement = 2;
  for (const CommitOutcome& outcome :
       {first.SaveSession(), first.Commit(Line()), first.Note(Line())})
    EXPECT_EQ(outcome.Refusal, TakenOverRefusal("ABC", taker));
  first.ReleaseLock();
  EXPECT_EQ(FileText(SessionFile), saved);
  EXPECT_EQ(FileText(LockFile), lock);
  EXPECT_FALSE(fs::exists("Sessions/ABC.notebook"));
}

TEST_F(SessionAccessTest, ALockRemovedUnderTheHolderIsLostButAFolderGoneIsTheSavesOwnFailure) {
  fs::remove(LockFile);
  EXPECT_EQ(first.SaveSession().Refusal, TakenOverRefusal("ABC", LockHolder{}));
  EXPECT_FALSE(fs::exists(LockFile));

  ASSERT_EQ(second.OpenLocked("ABC", TenFortyTwo).Result, LockTaking::Taken);
  fs::remove_all("Sessions");
  const CommitOutcome outcome = second.SaveSession();
  EXPECT_TRUE(outcome.Refusal.empty());
  EXPECT_TRUE(outcome.RecordFailed);
  EXPECT_EQ(second.Access(), SessionAccess::Locked);
}

TEST_F(SessionAccessTest, LeavingTheSessionReleasesOnlyItsOwnLock) {
  {
    LabSession reader("Sessions");
    reader.OpenLocked("ABC", TenFortyTwo);
    reader.OpenReadOnly();
  }
  EXPECT_TRUE(fs::exists(LockFile));
  first.ReleaseLock();
  EXPECT_FALSE(fs::exists(LockFile));
  EXPECT_EQ(first.Access(), SessionAccess::Unlocked);
  EXPECT_TRUE(first.SaveRefusal().empty());
  {
    LabSession holder("Sessions");
    ASSERT_EQ(holder.OpenLocked("ABC", TenFortyTwo).Result, LockTaking::Taken);
  }
  EXPECT_FALSE(fs::exists(LockFile));
}

TEST_F(SessionAccessTest, AFolderThatTakesNoLockLeavesTheSessionUnlocked) {
  LabSession elsewhere("Missing");
  EXPECT_EQ(elsewhere.OpenLocked("ABC", TenFortyTwo).Result, LockTaking::Failed);
  EXPECT_EQ(elsewhere.Access(), SessionAccess::Unlocked);
  EXPECT_TRUE(elsewhere.SaveRefusal().empty());
}

}  // namespace
