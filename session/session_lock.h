#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// One program per session. The program that opens a session for a student holds its lock: a
// small file beside the session file, <reference>.qlx.lock, created exclusively (O_CREAT |
// O_EXCL, which holds on local disks and on network shares from NFS 3 on, where flock and fcntl
// locks often do not), naming the computer, the user and the process that hold it, and when it
// was taken and last refreshed, as plain "key=value" lines. The holder rewrites it every minute
// while the session is open. A lock not refreshed for ten minutes, or naming a process of this
// computer that is gone, is stale and may be taken over. The lock file is the one place that
// says who holds a session: a program that finds another named there has lost it.
//
// Every function is handed the time it runs at: the clock is the caller's.

using LockClock = std::chrono::system_clock;

// A holder refreshes its lock this often, and one not refreshed for StaleLockAge is gone: the
// program was killed or its computer switched off.
constexpr std::chrono::minutes LockRefreshInterval{1};
constexpr std::chrono::minutes StaleLockAge{10};

// What a lock file says. An unreadable or damaged lock names nobody (empty computer and user,
// process 0) and counts as taken and refreshed when the file was last written.
struct LockHolder {
  std::string Computer{};  // host name
  std::string User{};
  long Process = 0;
  LockClock::time_point Taken{};      // whole seconds in the file
  LockClock::time_point Refreshed{};  // whole seconds in the file
  // Random, made when the lock is taken: tells apart two holders that share a computer and a
  // process id (a reused id, or two programs in one process).
  std::string Tag{};

  bool NamesSomeone() const { return !Computer.empty(); }
  bool SameHolder(const LockHolder& other) const {
    return !Tag.empty() && Tag == other.Tag && Computer == other.Computer &&
           Process == other.Process;
  }
};

// Why a lock may be taken over; Fresh: it may not.
enum class Staleness { Fresh, NotRefreshed, ProcessGone };

// The reference's lock file: its session file's UTF-8 path (session_names.h) and ".lock".
std::string LockPath(const std::string& folder, std::string_view reference);

// This program as the holder of a lock taken now: this computer's name, the user, this process
// and a new tag.
LockHolder ThisProgram(LockClock::time_point now);

// The lock file's text, one "key=value" line each: computer, user, process, taken, refreshed
// (seconds since 1970-01-01 UTC) and tag.
std::string LockText(const LockHolder& holder);
// The holder a lock file's text names; none unless every key is there with a value that can be.
std::optional<LockHolder> ReadLockText(std::string_view text);

// The lock file at the path: none when there is no such file. Reads at most a few kilobytes: a
// larger file is no lock of this program and, like one that cannot be read or understood, names
// nobody.
std::optional<LockHolder> ReadLock(const std::string& path);

// Stale: refreshed more than StaleLockAge before now, or naming this computer and a process
// that is no longer there.
Staleness StalenessOf(const LockHolder& holder, LockClock::time_point now);

// What taking a lock found.
enum class LockTaking {
  Taken,  // the lock file now names `me`
  Held,   // another program holds it (Holder)
  Failed  // no lock file could be made: the folder takes no new file, or is gone
};
struct LockAttempt {
  LockTaking Result = LockTaking::Failed;
  LockHolder Holder{};                 // when Held
  Staleness Stale = Staleness::Fresh;  // of Holder, at the time of the attempt
};

// Creates the lock file naming `me`, exclusively, written and flushed to the disk; a lock that
// is there already is read and judged at `now`, never replaced.
LockAttempt TakeLock(const std::string& path, const LockHolder& me, LockClock::time_point now);

// Replaces a lock that is stale at `now` with one naming `me`, and reads it back. False when the
// lock is no longer stale (its holder refreshed it), could not be written, or names another
// program that took it over at the same moment. A lock that is gone is taken as TakeLock does.
bool TakeOverLock(const std::string& path, const LockHolder& me, LockClock::time_point now);

// Rewrites `me`'s lock with the time it was refreshed. False when the file could not be
// replaced; the caller first checks that the lock is still its own (ReadLock).
bool RewriteLock(const std::string& path, const LockHolder& me);

// Removes the lock file, only when it still names `me`.
void ReleaseLock(const std::string& path, const LockHolder& me);

// The program that holds the reference's session open: the holder its lock names, when there is
// a lock and it is not stale at `now`. Used before a session file is replaced by a new one.
std::optional<LockHolder> OpenHolder(const std::string& folder, std::string_view reference,
                                     LockClock::time_point now);
