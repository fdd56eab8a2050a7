#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "session/bounded_file.h"

// One program per session. The program that opens a session for a student holds its lock: a
// small file beside the session file, <reference>.qlx.lock, created exclusively (O_CREAT |
// O_EXCL, which holds on local disks and on network shares from NFS 3 on, where flock and fcntl
// locks often do not), naming the computer, the user and the process that hold it, and when it
// was taken and last refreshed, as plain "key=value" lines. The holder rewrites it every minute
// while the session is open. The lock file is the one place that says who holds a session: a
// program that finds another named there has lost it.
//
// Staleness is judged by the folder's clock: the time a file written there just now was given
// (FolderNow), against the lock file's own modification time and the refresh time it names.
// Computers that share a folder need not agree on the time.

using LockClock = std::chrono::system_clock;

// A holder refreshes its lock this often, and one whose file and named refresh time are both
// older than StaleLockAge is gone: the program was killed or its computer switched off.
constexpr std::chrono::minutes LockRefreshInterval{1};
constexpr std::chrono::minutes StaleLockAge{10};
// A lock naming a refresh time further ahead of the folder's clock than this was written by no
// program that keeps time (a stray or edited file): it is no lock, and is replaced.
constexpr std::chrono::minutes LockFutureLimit{5};

// What a lock file says.
struct LockHolder {
  std::string Computer{};  // host name
  std::string User{};
  long Process = 0;
  LockClock::time_point Taken{};      // whole seconds in the file
  LockClock::time_point Refreshed{};  // whole seconds in the file
  // Random, made when the lock is taken: tells apart two holders that share a computer and a
  // process id (a reused id, or two programs in one process).
  std::string Tag{};
  // The computer's /etc/machine-id and its boot id (this_computer.h); empty in locks written by
  // earlier versions, whose process is then never judged.
  std::string Machine{};
  std::string Boot{};

  bool NamesSomeone() const { return !Computer.empty(); }
  bool SameHolder(const LockHolder& other) const {
    return !Tag.empty() && Tag == other.Tag && Computer == other.Computer &&
           Process == other.Process;
  }
};

// What stands at a lock's name.
enum class LockState {
  Absent,      // nothing
  Named,       // a lock file naming its holder
  Unreadable,  // something that cannot be read now (EIO, EACCES, a share reconnecting)
  NotALock     // a folder, a FIFO, a symbolic link, a device, or a file that is no lock
};

struct LockReading {
  LockState State = LockState::Absent;
  LockHolder Holder{};  // Named
  // When a regular file there was last written, as the folder's clock stamped it.
  std::optional<LockClock::time_point> Written{};
  int Error = 0;       // Unreadable: the errno
  std::string Kind{};  // NotALock: what it is, "a folder", "a FIFO", "a damaged file" ...

  bool Names(const LockHolder& me) const {
    return State == LockState::Named && Holder.SameHolder(me);
  }
  bool NamesAnother(const LockHolder& me) const {
    return State == LockState::Named && !Holder.SameHolder(me);
  }
};

// Why a lock may be taken over; Fresh: it may not. NoLock: what stands there is no usable lock
// (NotALock, or a refresh time in the future) and is replaced at once.
enum class Staleness { Fresh, NotRefreshed, ProcessGone, NoLock };

// The reference's lock file: its session file's UTF-8 path (session_names.h) and ".lock".
std::string LockPath(const std::string& folder, std::string_view reference);

// This program as the holder of a lock taken now: this computer's name, machine and boot, the
// user, this process and a new tag.
LockHolder ThisProgram(LockClock::time_point now);

// The lock file's text, one "key=value" line each: computer, user, process, taken, refreshed
// (seconds since 1970-01-01 UTC), tag, machine and boot.
std::string LockText(const LockHolder& holder);
// The holder a lock file's text names; none unless every key up to the tag is there with a
// value that can be (machine and boot may be missing).
std::optional<LockHolder> ReadLockText(std::string_view text);

// What stands at the lock's path, never followed through a symbolic link and never waited for
// (ReadFileBounded). At most a few kilobytes are read: a larger file is no lock. `read` is the
// read call to use (a test's, to make the reading fail); empty: the real one.
LockReading ReadLock(const std::string& path, const ReadCall& read = {});

// The folder's clock now: the modification time of a file just written in the folder (and
// removed at once). None when no file can be written there.
std::optional<LockClock::time_point> FolderNow(const std::string& folder);

// How stale the lock is at the folder's time `folderNow` (none: not known, only a process of
// this computer and boot that has ended is judged). Named: stale when its file and its named
// refresh time are both older than StaleLockAge, or it names this computer, this boot and a
// process that is gone; NoLock when its refresh time lies more than LockFutureLimit ahead.
// NotALock: NoLock, but for a damaged file written in the last few seconds, which another
// program may be writing still (Fresh). Absent and Unreadable: Fresh.
Staleness StalenessOf(const LockReading& lock, std::optional<LockClock::time_point> folderNow);

// What taking a lock found.
enum class LockTaking {
  Taken,  // the lock file now names `me`
  Held,   // another program holds it (Holder)
  Failed  // no lock could be taken: Cause says why
};
struct LockAttempt {
  LockTaking Result = LockTaking::Failed;
  LockHolder Holder{};                 // when Held
  Staleness Stale = Staleness::Fresh;  // of Holder, at the time of the attempt
  // Taken: what stood at the lock's name and was replaced ("a folder"); empty when nothing did.
  std::string Replaced{};
  // Failed: why, one sentence for the student ("The sessions folder takes no new file.").
  std::string Cause{};
};

// Creates the lock file naming `me`, exclusively, written and flushed to the disk. A lock that
// is there already is read and judged by the folder's clock, never replaced; anything there that
// is no usable lock is replaced at once (a folder only when empty) and named in Replaced. A lock
// that cannot be read, or what cannot be replaced, fails the attempt with its cause.
LockAttempt TakeLock(const std::string& path, const LockHolder& me);

// Replaces a lock that is stale now with one naming `me`, and reads it back. False when the
// lock is no longer stale (its holder refreshed it), cannot be read or written, or names another
// program that took it over at the same moment. A lock that is gone is taken as TakeLock does.
bool TakeOverLock(const std::string& path, const LockHolder& me);

// Rewrites `me`'s lock with the time it was refreshed, without looking for old drafts. False
// when the file could not be replaced; the caller first checks that the lock is still its own.
bool RewriteLock(const std::string& path, const LockHolder& me);

// Removes the lock file, only when it names `me`: the lock is first renamed to a name of this
// program's own and read there, so that a lock another program put in its place meanwhile is
// never removed; one that is not `me`'s is put back.
void ReleaseLock(const std::string& path, const LockHolder& me);

// The program that holds the reference's session open: the holder its lock names, when there is
// a lock and it is not stale. `now` stands in for the folder's clock only where no file can be
// written in the folder. Used before a session file is replaced by a new one.
std::optional<LockHolder> OpenHolder(const std::string& folder, std::string_view reference,
                                     LockClock::time_point now);
