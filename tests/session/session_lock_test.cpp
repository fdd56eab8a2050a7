#include "session/session_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "session/lock_messages.h"
#include "session/this_computer.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;

// 2026-12-13 10:42:00 UTC; the tests read local times in UTC.
const LockClock::time_point TenFortyTwo =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} + std::chrono::hours{10} + minutes{42};

const char* const Path = "Sessions/ROAD.qlx.lock";

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Anna's program on another computer, which took the lock at `taken` and last refreshed it at
// `refreshed`.
LockHolder Anna(LockClock::time_point taken = TenFortyTwo,
                LockClock::time_point refreshed = TenFortyTwo) {
  return {"LAB-07", "anna", 4242, taken, refreshed, "00000000000000a1"};
}

// The lock file as if last written `age` ago.
void AgeFile(const fs::path& path, minutes age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// Anna's lock, its file and its named refresh time both `age` old.
void WriteAnnasLock(minutes age) {
  const LockClock::time_point then = LockClock::now() - age;
  WriteFile(Path, LockText(Anna(then, then)));
  AgeFile(Path, age);
}

// A read call that fails with the error.
ReadCall FailingRead(int error) {
  return [error](int, void*, std::size_t) -> ssize_t {
    errno = error;
    return -1;
  };
}

// A process id of this computer that is certainly gone: a child that has ended and been reaped.
long EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class SessionLockTest : public ::testing::Test {
 protected:
  SessionLockTest() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }

  ScratchFolder folder;
  const LockHolder me = ThisProgram(TenFortyTwo);
};

TEST_F(SessionLockTest, TheLockStandsBesideTheSessionFileAndNamesThisProgram) {
  EXPECT_EQ(LockPath("Sessions", "ROAD"), Path);
  EXPECT_EQ(me.Process, ::getpid());
  EXPECT_FALSE(me.Computer.empty());
  EXPECT_FALSE(me.User.empty());
  EXPECT_EQ(me.Taken, TenFortyTwo);
  EXPECT_EQ(me.Boot, ThisComputer().Boot);
  EXPECT_NE(ThisProgram(TenFortyTwo).Tag, me.Tag);  // two programs of one process differ

  ASSERT_EQ(TakeLock(Path, me).Result, LockTaking::Taken);
  EXPECT_EQ(FileText(Path), "computer=" + me.Computer + "\nuser=" + me.User +
                                "\nprocess=" + std::to_string(::getpid()) +
                                "\ntaken=1797158520\nrefreshed=1797158520\ntag=" + me.Tag +
                                "\nmachine=" + me.Machine + "\nboot=" + me.Boot + "\n");
  EXPECT_TRUE(ReadLock(Path).Names(me));
  // A lock of an earlier version, without machine and boot, is read too.
  EXPECT_TRUE(
      ReadLockText("computer=LAB-07\nuser=anna\nprocess=7\ntaken=1\nrefreshed=1\ntag=a1\n"));
}

TEST_F(SessionLockTest, AHeldLockIsNeverReplacedByTakingIt) {
  ASSERT_EQ(TakeLock(Path, me).Result, LockTaking::Taken);
  const std::string before = FileText(Path);
  const LockAttempt second = TakeLock(Path, ThisProgram(TenFortyTwo));
  EXPECT_EQ(second.Result, LockTaking::Held);
  EXPECT_TRUE(second.Holder.SameHolder(me));
  EXPECT_EQ(second.Stale, Staleness::Fresh);  // this process is alive
  EXPECT_EQ(FileText(Path), before);
}

TEST_F(SessionLockTest, ALockThatCannotBeTakenSaysWhy) {
  fs::remove("Sessions");
  const LockAttempt gone = TakeLock(Path, me);
  EXPECT_EQ(gone.Result, LockTaking::Failed);
  EXPECT_EQ(gone.Cause, "The sessions folder is no longer there.");
  EXPECT_EQ(ReadLock(Path).State, LockState::Absent);

  // A folder at the lock's name that holds something is not removed: it is someone's.
  fs::create_directories("Sessions/ROAD.qlx.lock");
  WriteFile("Sessions/ROAD.qlx.lock/notes", "mine");
  const LockAttempt kept = TakeLock(Path, me);
  EXPECT_EQ(kept.Result, LockTaking::Failed);
  EXPECT_EQ(kept.Cause, "ROAD.qlx.lock is a folder that cannot be removed.");
  EXPECT_TRUE(fs::exists("Sessions/ROAD.qlx.lock/notes"));
}

TEST_F(SessionLockTest, ALockIsReadAsWhatStandsAtItsName) {
  EXPECT_EQ(ReadLock(Path).State, LockState::Absent);
  WriteFile(Path, LockText(Anna()));
  const LockReading named = ReadLock(Path);
  EXPECT_EQ(named.State, LockState::Named);
  EXPECT_EQ(named.Holder.User, "anna");
  ASSERT_TRUE(named.Written);
  EXPECT_LT(std::chrono::abs(*named.Written - LockClock::now()), minutes(1));
  // A read that fails is no lock naming nobody: it is not known.
  for (const int error : {EIO, EACCES, ESTALE}) {
    const LockReading failed = ReadLock(Path, FailingRead(error));
    EXPECT_EQ(failed.State, LockState::Unreadable);
    EXPECT_EQ(failed.Error, error);
  }
  EXPECT_EQ(LockUnreadableCause("ROAD.qlx.lock", EACCES),
            "ROAD.qlx.lock cannot be read: permission denied.");
}

// Staleness by the folder's clock: the lock file's time and the time it names, both against a
// file just written in the folder, never against this computer's clock.
TEST_F(SessionLockTest, ALockIsStaleWhenItsFileAndItsRefreshAreOldOrItsProcessHereIsGone) {
  const long ended = EndedProcess();
  const LockClock::time_point now = TenFortyTwo + std::chrono::hours(1);
  const auto lock = [](LockHolder holder, LockClock::time_point written) {
    LockReading reading{LockState::Named, std::move(holder)};
    reading.Written = written;
    return reading;
  };
  const auto withProcess = [](LockHolder holder, long process) {
    holder.Process = process;
    return holder;
  };
  LockHolder otherBoot = withProcess(me, ended);
  otherBoot.Boot = "0000-earlier-boot";
  const struct {
    const char* what;
    LockReading lock;
    std::optional<LockClock::time_point> folderNow;
    Staleness stale;
  } cases[] = {
      {"written and refreshed just now", lock(Anna(now, now), now), now, Staleness::Fresh},
      {"both ten minutes ago", lock(Anna(now, now), now), now + minutes(10), Staleness::Fresh},
      {"both eleven minutes ago", lock(Anna(now, now), now), now + minutes(11),
       Staleness::NotRefreshed},
      // The holder's clock half an hour behind the folder's: its file is fresh.
      {"named long ago, written just now", lock(Anna(now, now - minutes(30)), now), now,
       Staleness::Fresh},
      // Touched by hand, or a clock ahead: the named time still counts.
      {"written long ago, named just now", lock(Anna(now, now), now - minutes(30)), now,
       Staleness::Fresh},
      {"named four minutes ahead", lock(Anna(now, now + minutes(4)), now), now, Staleness::Fresh},
      {"named six minutes ahead", lock(Anna(now, now + minutes(6)), now), now, Staleness::NoLock},
      {"a year ahead, written long ago",
       lock(Anna(now, now + std::chrono::hours(24 * 365)), now - std::chrono::hours(2)), now,
       Staleness::NoLock},
      {"no folder clock", lock(Anna(now, now), now), std::nullopt, Staleness::Fresh},
      {"this process", lock(withProcess(me, ::getpid()), now), now, Staleness::Fresh},
      {"an ended process here, this boot", lock(withProcess(me, ended), now), now,
       Staleness::ProcessGone},
      // A clone of this computer's image, or this computer before its restart: only the age
      // tells.
      {"that process number in another boot", lock(otherBoot, now), now, Staleness::Fresh},
      {"that process number on another computer", lock(withProcess(Anna(now, now), ended), now),
       now, Staleness::Fresh},
  };
  for (const auto& c : cases) EXPECT_EQ(StalenessOf(c.lock, c.folderNow), c.stale) << c.what;
}

TEST_F(SessionLockTest, AFileThatIsNoLockIsReplacedAtOnceButOneBeingWrittenIsLeft) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no process", "computer=LAB-07\nuser=anna\ntaken=1\nrefreshed=1\ntag=a1\n"},
      {"process 0 (a group of processes)",
       "computer=LAB-07\nuser=anna\nprocess=0\ntaken=1\nrefreshed=1\ntag=a1\n"},
      {"process -1", "computer=LAB-07\nuser=anna\nprocess=-1\ntaken=1\nrefreshed=1\ntag=a1\n"},
      {"a time that is no number",
       "computer=LAB-07\nuser=anna\nprocess=7\ntaken=10:42\nrefreshed=1\ntag=a1\n"},
      {"a line without a key", "LAB-07\n"},
      {"larger than any lock", std::string(5000, 'x')},
  };
  for (const auto& c : cases) {
    WriteFile(Path, c.text);
    const LockReading damaged = ReadLock(Path);
    EXPECT_EQ(damaged.State, LockState::NotALock) << c.what;
    EXPECT_EQ(damaged.Kind, "a damaged file") << c.what;
    EXPECT_FALSE(damaged.Holder.NamesSomeone()) << c.what;
    // Just written: perhaps another program's lock, between its creation and its text.
    const LockAttempt young = TakeLock(Path, me);
    EXPECT_EQ(young.Result, LockTaking::Held) << c.what;
    EXPECT_FALSE(young.Holder.NamesSomeone()) << c.what;
    AgeFile(Path, minutes(1));
    const LockAttempt old = TakeLock(Path, me);
    EXPECT_EQ(old.Result, LockTaking::Taken) << c.what;
    EXPECT_EQ(old.Replaced, "a damaged file") << c.what;
    EXPECT_TRUE(ReadLock(Path).Names(me)) << c.what;
    fs::remove(Path);
  }
  // What stands in a lock file is shown to students: control characters never reach them.
  const auto named = ReadLockText(
      "computer=LAB\x1b[2J-07\nuser=an\x07na\nprocess=4242\ntaken=1\nrefreshed=2\ntag=a1\n");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Computer, "LAB[2J-07");
  EXPECT_EQ(named->User, "anna");
}

// A symbolic link at the lock's name is never followed (to /dev/zero it would give bytes for
// ever): it is named and replaced at once, the file it points to untouched. The folder, the FIFO
// and the future-dated lock are the fault suite's (tests/faults/lock_faults_test.cpp).
TEST_F(SessionLockTest, ASymbolicLinkAtTheLocksNameIsNamedAndReplacedAtOnce) {
  for (const char* target : {"/dev/zero", "nowhere"}) {
    fs::create_symlink(target, Path);
    const LockAttempt attempt = TakeLock(Path, me);
    EXPECT_EQ(attempt.Result, LockTaking::Taken) << target;
    EXPECT_EQ(attempt.Replaced, "a symbolic link") << target;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path))) << target;
    EXPECT_TRUE(ReadLock(Path).Names(me)) << target;
    fs::remove(Path);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  EXPECT_EQ(ReplacedLockMessage("ROAD.qlx.lock", "a folder"),
            "ROAD.qlx.lock was a folder, not a usable lock: it has been replaced.");
}

TEST_F(SessionLockTest, OnlyAStaleLockIsTakenOver) {
  WriteAnnasLock(minutes(9));
  const std::string fresh = FileText(Path);
  EXPECT_FALSE(TakeOverLock(Path, me));
  EXPECT_EQ(FileText(Path), fresh);

  WriteAnnasLock(minutes(11));
  EXPECT_TRUE(TakeOverLock(Path, me));
  EXPECT_EQ(FileText(Path), LockText(me));
  // No draft of the replacement, and no file of the folder's clock, is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator("Sessions"), fs::directory_iterator()), 1);

  fs::remove(Path);  // gone meanwhile: taken as new
  EXPECT_TRUE(TakeOverLock(Path, me));
  EXPECT_TRUE(ReadLock(Path).Names(me));
}

TEST_F(SessionLockTest, ALockIsReleasedOnlyByItsHolder) {
  WriteFile(Path, LockText(Anna()));
  ReleaseLock(Path, me);
  EXPECT_EQ(FileText(Path), LockText(Anna()));
  // Put back under its name; nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator("Sessions"), fs::directory_iterator()), 1);
  ReleaseLock(Path, Anna());
  EXPECT_FALSE(fs::exists(Path));
  EXPECT_TRUE(fs::is_empty("Sessions"));
}

TEST_F(SessionLockTest, AnOpenSessionIsOneWhoseLockIsHeldAndNotStale) {
  EXPECT_FALSE(OpenHolder("Sessions", "ROAD", TenFortyTwo));
  WriteAnnasLock(minutes(5));
  ASSERT_TRUE(OpenHolder("Sessions", "ROAD", TenFortyTwo));
  EXPECT_EQ(OpenHolder("Sessions", "ROAD", TenFortyTwo)->User, "anna");
  WriteAnnasLock(minutes(11));
  EXPECT_FALSE(OpenHolder("Sessions", "ROAD", TenFortyTwo));
  EXPECT_FALSE(OpenHolder("Sessions", "OTHER", TenFortyTwo));
}

TEST_F(SessionLockTest, TheStudentIsToldWhoHoldsTheSessionSinceWhenAndWhatCanBeDone) {
  const LockClock::time_point later = TenFortyTwo + minutes(5);
  EXPECT_EQ(OpenElsewhereQuestion("ROAD", Anna(), Staleness::Fresh, later),
            "Session ROAD is open on computer LAB-07 (user anna) since 10:42.\n"
            "You can open it read-only: nothing you do in it is saved.");
  EXPECT_EQ(OpenElsewhereQuestion("ROAD", Anna(), Staleness::NotRefreshed, later),
            "Session ROAD is open on computer LAB-07 (user anna) since 10:42.\n"
            "That program has not been heard from for ten minutes: you can take the session "
            "over, or open it read-only.");
  EXPECT_EQ(OpenElsewhereQuestion("ROAD", Anna(), Staleness::ProcessGone, later),
            "Session ROAD is open on computer LAB-07 (user anna) since 10:42.\n"
            "That program has ended: you can take the session over, or open it read-only.");
  // Taken on another day, the day is told too; a lock naming nobody, as the program it is.
  EXPECT_EQ(HolderSince(Anna(), TenFortyTwo + std::chrono::hours(24)),
            "on computer LAB-07 (user anna) since 2026-12-13 10:42");
  EXPECT_EQ(HolderSince(LockHolder{.Taken = TenFortyTwo}, later), "in another program since 10:42");

  EXPECT_EQ(TakenOverRefusal("ROAD", Anna()),
            "Session ROAD was taken over by computer LAB-07 (user anna): nothing is saved.");
  EXPECT_EQ(TakenOverRefusal("ROAD", LockHolder{}),
            "Session ROAD was taken over by another program: nothing is saved.");
  EXPECT_EQ(NotLockedQuestion("ROAD", "The sessions folder takes no new file."),
            "Session ROAD cannot be locked for this program. The sessions folder takes no new "
            "file.\nIt opens read-only: nothing you do in it is saved. Try to lock it again?");
  EXPECT_EQ(NotReadAgainMessage("ROAD"),
            "Session ROAD could not be read again after it was locked: it is not opened.");
  EXPECT_EQ(LockUnsureRefusal("ROAD", LockNotConfirmedCause),
            "Session ROAD is not saved this time. This program's lock on it has not been "
            "confirmed for five minutes.\nSave again to try once more.");
  EXPECT_EQ(OpenSessionNotReplacedMessage("ROAD", Anna(), later),
            "Session ROAD is open on computer LAB-07 (user anna) since 10:42: it cannot be "
            "replaced while it is open.");
}

}  // namespace
