#include "session/session_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "session/lock_messages.h"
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
  EXPECT_NE(ThisProgram(TenFortyTwo).Tag, me.Tag);  // two programs of one process differ

  ASSERT_EQ(TakeLock(Path, me, TenFortyTwo).Result, LockTaking::Taken);
  EXPECT_EQ(FileText(Path), "computer=" + me.Computer + "\nuser=" + me.User +
                                "\nprocess=" + std::to_string(::getpid()) +
                                "\ntaken=1797158520\nrefreshed=1797158520\ntag=" + me.Tag + "\n");
  EXPECT_TRUE(ReadLock(Path)->SameHolder(me));
}

TEST_F(SessionLockTest, AHeldLockIsNeverReplacedByTakingIt) {
  ASSERT_EQ(TakeLock(Path, me, TenFortyTwo).Result, LockTaking::Taken);
  const std::string before = FileText(Path);
  const LockAttempt second = TakeLock(Path, ThisProgram(TenFortyTwo), TenFortyTwo + minutes(3));
  EXPECT_EQ(second.Result, LockTaking::Held);
  EXPECT_TRUE(second.Holder.SameHolder(me));
  EXPECT_EQ(second.Stale, Staleness::Fresh);  // this process is alive
  EXPECT_EQ(FileText(Path), before);
}

TEST_F(SessionLockTest, NoLockIsTakenInAFolderThatIsGone) {
  fs::remove("Sessions");
  EXPECT_EQ(TakeLock(Path, me, TenFortyTwo).Result, LockTaking::Failed);
  EXPECT_FALSE(ReadLock(Path));
}

TEST_F(SessionLockTest, ALockIsStaleWhenNotRefreshedForTenMinutesOrItsProcessHereIsGone) {
  const long ended = EndedProcess();
  const auto withProcess = [](LockHolder holder, long process) {
    holder.Process = process;
    return holder;
  };
  const struct {
    const char* what;
    LockHolder holder;
    LockClock::time_point now;
    Staleness stale;
  } cases[] = {
      {"refreshed just now", Anna(), TenFortyTwo, Staleness::Fresh},
      {"refreshed ten minutes ago", Anna(), TenFortyTwo + minutes(10), Staleness::Fresh},
      {"refreshed eleven minutes ago", Anna(), TenFortyTwo + minutes(11), Staleness::NotRefreshed},
      {"taken long ago, refreshed lately",
       Anna(TenFortyTwo - std::chrono::hours(5), TenFortyTwo + minutes(9)),
       TenFortyTwo + minutes(11), Staleness::Fresh},
      {"this process", withProcess(me, ::getpid()), TenFortyTwo, Staleness::Fresh},
      {"an ended process here", withProcess(me, ended), TenFortyTwo, Staleness::ProcessGone},
      // Another computer's processes cannot be seen from here: only the age tells.
      {"that process number on another computer", withProcess(Anna(), ended), TenFortyTwo,
       Staleness::Fresh},
  };
  for (const auto& c : cases) EXPECT_EQ(StalenessOf(c.holder, c.now), c.stale) << c.what;
}

TEST_F(SessionLockTest, ALockThatCannotBeUnderstoodNamesNobodyAndAgesWithItsFile) {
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
    const LockClock::time_point written = LockClock::now();
    fs::last_write_time(Path, fs::file_time_type::clock::now() - minutes(3));
    const auto holder = ReadLock(Path);
    ASSERT_TRUE(holder) << c.what;
    EXPECT_FALSE(holder->NamesSomeone()) << c.what;
    EXPECT_FALSE(holder->SameHolder(*holder)) << c.what;
    EXPECT_EQ(StalenessOf(*holder, written), Staleness::Fresh) << c.what;
    EXPECT_EQ(StalenessOf(*holder, written + minutes(8)), Staleness::NotRefreshed) << c.what;
  }
  // What stands in a lock file is shown to students: control characters never reach them.
  const auto named = ReadLockText(
      "computer=LAB\x1b[2J-07\nuser=an\x07na\nprocess=4242\ntaken=1\nrefreshed=2\ntag=a1\n");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Computer, "LAB[2J-07");
  EXPECT_EQ(named->User, "anna");
}

TEST_F(SessionLockTest, OnlyAStaleLockIsTakenOver) {
  WriteFile(Path, LockText(Anna()));
  EXPECT_FALSE(TakeOverLock(Path, me, TenFortyTwo + minutes(10)));
  EXPECT_EQ(FileText(Path), LockText(Anna()));

  EXPECT_TRUE(TakeOverLock(Path, me, TenFortyTwo + minutes(11)));
  EXPECT_EQ(FileText(Path), LockText(me));
  // No draft of the replacement is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator("Sessions"), fs::directory_iterator()), 1);

  fs::remove(Path);  // gone meanwhile: taken as new
  EXPECT_TRUE(TakeOverLock(Path, me, TenFortyTwo));
  EXPECT_TRUE(ReadLock(Path)->SameHolder(me));
}

TEST_F(SessionLockTest, ALockIsReleasedOnlyByItsHolder) {
  WriteFile(Path, LockText(Anna()));
  ReleaseLock(Path, me);
  EXPECT_EQ(FileText(Path), LockText(Anna()));
  ReleaseLock(Path, Anna());
  EXPECT_FALSE(fs::exists(Path));
}

TEST_F(SessionLockTest, AnOpenSessionIsOneWhoseLockIsHeldAndNotStale) {
  EXPECT_FALSE(OpenHolder("Sessions", "ROAD", TenFortyTwo));
  WriteFile(Path, LockText(Anna()));
  ASSERT_TRUE(OpenHolder("Sessions", "ROAD", TenFortyTwo + minutes(5)));
  EXPECT_EQ(OpenHolder("Sessions", "ROAD", TenFortyTwo + minutes(5))->User, "anna");
  EXPECT_FALSE(OpenHolder("Sessions", "ROAD", TenFortyTwo + minutes(11)));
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
  EXPECT_EQ(OpenSessionNotReplacedMessage("ROAD", Anna(), later),
            "Session ROAD is open on computer LAB-07 (user anna) since 10:42: it cannot be "
            "replaced while it is open.");
}

}  // namespace
