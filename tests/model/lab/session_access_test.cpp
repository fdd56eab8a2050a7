#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
  const LockReading named = ReadLock(LockFile);
  ASSERT_EQ(named.State, LockState::Named);
  EXPECT_EQ(named.Holder.Taken, TenFortyTwo);
  EXPECT_EQ(named.Holder.Refreshed, TenFortyTwo + minutes(1));
  // Refreshed, it is not stale ten minutes after it was taken.
  EXPECT_EQ(second.OpenLocked("ABC", TenFortyTwo + minutes(11)).Stale, Staleness::Fresh);

  first.Session.CurrentMeasurement = 5;
  const CommitOutcome outcome = first.Commit(Line());
  EXPECT_TRUE(outcome.Refusal.empty());
  EXPECT_FALSE(outcome.RecordFailed);
  EXPECT_TRUE(fs::exists("Sessions/ABC.notebook"));
}

TEST_F(SessionAccessTest, AStaleLockIsTakenOverAndItsFormerHolderSavesNothing) {
  // Named 10:42, long before the folder's clock; its file not written for eleven minutes.
  fs::last_write_time(LockFile, fs::file_time_type::clock::now() - minutes(11));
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
  const LockHolder taker = ReadLock(LockFile).Holder;
  first.Session.CurrentMeasurement = 2;
  for (const CommitOutcome& outcome :
       {first.SaveSession(), first.Commit(Line()), first.Note(Line())})
    EXPECT_EQ(outcome.Refusal, TakenOverRefusal("ABC", taker));
  first.ReleaseLock();
  EXPECT_EQ(FileText(SessionFile), saved);
  EXPECT_EQ(FileText(LockFile), lock);
  EXPECT_FALSE(fs::exists("Sessions/ABC.notebook"));
}

TEST_F(SessionAccessTest, AFolderGoneIsTheSavesOwnFailure) {
  fs::remove_all("Sessions");
  const CommitOutcome outcome = first.SaveSession();
  EXPECT_TRUE(outcome.Refusal.empty());
  EXPECT_TRUE(outcome.RecordFailed);
  EXPECT_EQ(outcome.Cause, SaveFailure::FolderGone);
  EXPECT_EQ(first.Access(), SessionAccess::Locked);
}

// The lock's last confirmation on the computer's boot clock, moved by the test: a save renews a
// lock not confirmed for two minutes, and renames only within five minutes of a confirmation.
TEST_F(SessionAccessTest, ASaveRenewsItsLockAfterTwoMinutesAndNeverRenamesOnAnOldOne) {
  first.ReleaseLock();
  std::chrono::nanoseconds boot = std::chrono::hours(1);
  std::chrono::nanoseconds hangInFlush{};
  LabSessionCalls calls;
  calls.BootClock = [&boot] { return boot; };
  calls.Files.Sync = [&boot, &hangInFlush](int file) {
    boot += std::exchange(hangInFlush, {});  // a flush that hangs on the share
    return RealFileCalls().Sync(file);
  };
  LabSession held("Sessions", calls);
  FillCreatedSession(held.Session, "ABC");
  ASSERT_EQ(held.OpenLocked("ABC", TenFortyTwo).Result, LockTaking::Taken);
  const auto refreshed = [] { return ReadLock(LockFile).Holder.Refreshed; };

  boot += minutes(1);
  EXPECT_FALSE(held.SaveSession().RecordFailed);
  EXPECT_EQ(refreshed(), TenFortyTwo);  // confirmed a minute ago: not rewritten
  boot += minutes(2);
  EXPECT_FALSE(held.SaveSession().RecordFailed);
  EXPECT_GT(refreshed(), TenFortyTwo);  // renewed first

  const std::string file = FileText(SessionFile);
  held.Session.CurrentMeasurement = 6;
  hangInFlush = minutes(6);
  const CommitOutcome late = held.SaveSession();
  EXPECT_EQ(late.Refusal, LockUnsureRefusal("ABC", LockNotConfirmedCause));
  EXPECT_TRUE(held.Unsaved());
  EXPECT_EQ(FileText(SessionFile), file);
  EXPECT_EQ(held.Access(), SessionAccess::Locked);
  // Saved again: the lock is renewed before the draft, and the save goes through.
  EXPECT_FALSE(held.SaveSession().RecordFailed);
  EXPECT_FALSE(held.Unsaved());
  EXPECT_NE(FileText(SessionFile), file);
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

TEST_F(SessionAccessTest, AFolderThatTakesNoLockSaysWhyAndLeavesTheChoiceToTheStudent) {
  LabSession elsewhere("Missing");
  const LockAttempt attempt = elsewhere.OpenLocked("ABC", TenFortyTwo);
  EXPECT_EQ(attempt.Result, LockTaking::Failed);
  EXPECT_EQ(attempt.Cause, "The sessions folder is no longer there.");
  EXPECT_EQ(elsewhere.Access(), SessionAccess::Unlocked);
  EXPECT_TRUE(elsewhere.SaveRefusal().empty());
}

// As the class view opens a student's session: from the student's own folder, read-only; the
// holder's lock is left alone, nothing is written there, and a file that is not there changes
// nothing.
TEST_F(SessionAccessTest, ASessionInAStudentsFolderIsLoadedFromThereReadOnly) {
  ASSERT_TRUE(fs::create_directory("Sessions/anna"));
  LabSession anna("Sessions/anna");
  FillCreatedSession(anna.Session, "ANNA");
  anna.Session.CurrentMeasurement = 4;
  ASSERT_TRUE(SaveSession("Sessions/anna", anna.Session));
  ASSERT_EQ(anna.OpenLocked("ANNA", TenFortyTwo).Result, LockTaking::Taken);
  const std::string lock = FileText("Sessions/anna/ANNA.qlx.lock");

  EXPECT_FALSE(second.LoadReadOnly("Sessions/anna", "NOBODY"));
  EXPECT_EQ(second.Folder(), "Sessions");
  EXPECT_EQ(second.Session.SessionReference.Text(), "ABC");
  EXPECT_EQ(second.Access(), SessionAccess::Unlocked);

  ASSERT_TRUE(second.LoadReadOnly("Sessions/anna", "ANNA"));
  EXPECT_EQ(second.Folder(), "Sessions/anna");
  EXPECT_EQ(second.Session.SessionReference.Text(), "ANNA");
  EXPECT_EQ(second.Session.CurrentMeasurement, 4);
  EXPECT_EQ(second.Access(), SessionAccess::ReadOnly);
  EXPECT_EQ(second.Commit(Line()).Refusal, ReadOnlyRefusal);
  second.ReleaseLock();
  EXPECT_EQ(FileText("Sessions/anna/ANNA.qlx.lock"), lock);
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator("Sessions/anna"))
    files.push_back(entry.path().filename().string());
  std::ranges::sort(files);
  EXPECT_EQ(files, (std::vector<std::string>{"ANNA.qlx", "ANNA.qlx.lock"}));

  // A program that held a lock gives it up: it saves nothing from now on.
  ASSERT_TRUE(first.LoadReadOnly("Sessions/anna", "ANNA"));
  EXPECT_FALSE(fs::exists(LockFile));
  EXPECT_EQ(first.SaveSession().Refusal, ReadOnlyRefusal);
}

}  // namespace
