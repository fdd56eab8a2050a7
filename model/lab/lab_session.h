#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "model/notebook/notebook_entry.h"
#include "session/file_calls.h"
#include "session/save_failure.h"
#include "session/session_lock.h"
#include "session/session_record.h"
#include "session/this_computer.h"

// What a commit kept and what it could not.
struct CommitOutcome {
  bool RecordFailed = false;  // the session file could not be written; no line was appended
  SaveFailure Cause = SaveFailure::None;  // why the session file could not be written
  // The record was kept but its notebook line was not written.
  bool NotebookFailed = false;
  // This is the first notebook line of the session object's life that could not be written.
  bool FirstNotebookFailure = false;
  // Why nothing was saved or appended at all (SaveRefusal); empty when the commit was tried.
  std::string Refusal{};
};

// A save renews the lock first when its last confirmed refresh is older than LockRenewAge, and
// is refused when it is older than LockLeaseAge, half the time after which another program may
// judge it stale and take it over (StaleLockAge).
constexpr std::chrono::minutes LockRenewAge{2};
constexpr std::chrono::minutes LockLeaseAge{5};

// The calls a session's lock and saves go through. The real ones are the default; a test puts
// its own in their place, to pause a save at one of its steps, to make the lock unreadable or
// to move the clock on.
struct LabSessionCalls {
  FileCalls Files = RealFileCalls();  // the session file's replacement
  ReadCall LockRead{};                // reading the lock file; empty: the real read
  // The time since the computer started, counting a suspend (CLOCK_BOOTTIME).
  std::function<std::chrono::nanoseconds()> BootClock = BootClockNow;
};

// Whether this program may save the session it works on.
enum class SessionAccess {
  Unlocked,  // no lock is held: a session being created
  Locked,    // this program holds the session's lock
  ReadOnly,  // opened beside the program that holds it: nothing is saved
  TakenOver  // another program took this program's lock over: nothing is saved
};

// The session of one run: the sessions folder, the record in memory, and the one way to keep what
// the student did. A commit writes the session file first and then, only once that save has
// succeeded, appends the line that tells of it to the session's lab notebook: the notebook never
// tells of work the session file does not hold. A line that cannot be written yet (its save
// failed, or the notebook could not take it) waits in memory, in order, and goes to the notebook
// before the next line at the next commit that can write it, so the notebook loses nothing. A
// student's session is opened under its lock (session/session_lock.h), so that no other program
// saves over it; opened read-only, or once its lock was taken over, nothing is saved. Each save
// reads the lock again after the draft is on the disk, just before the rename, and renames only
// while the lock names this program and was confirmed within LockLeaseAge.
//
// The program keeps the lock alive from a thread of its own (RefreshLock); every member that
// reads or changes the lock's state holds lockGuard_, nothing else is shared with that thread.
class LabSession {
  std::string folder_;
  std::unique_ptr<TSessionRecord> record_;  // 663,188 bytes: kept off the stack
  bool notebookFailed_ = false;
  bool unsaved_ = false;               // the last save failed: the file lacks what memory holds
  std::deque<NotebookEntry> waiting_;  // lines not yet in the notebook, oldest first
  SessionAccess access_ = SessionAccess::Unlocked;
  std::string lockPath_;
  std::string shownReference_;  // the locked session's reference, in UTF-8 for messages
  LockHolder me_;               // this program, as its lock names it while Locked
  LockHolder other_;            // the program that holds the lock, or took it over
  LabSessionCalls calls_;
  mutable std::mutex lockGuard_;
  // When this program last saw its lock written with its name, on calls_.BootClock.
  std::chrono::nanoseconds confirmed_{};
  bool draftsCleared_ = false;  // since log-in; a save looks for old drafts only until then

  // With lockGuard_ held. Reads the lock, a second time when the first read fails.
  LockReading ReadLockAgain() const;
  // With lockGuard_ held, Locked: rewrites the lock with the time, or takes it again
  // exclusively when it vanished or something else stands in its place. Empty when the lock
  // now names this program, confirmed; else why not (TakenOver set when another took it).
  std::string ConfirmLock(LockClock::time_point now);
  // With lockGuard_ held, before a save writes its draft: renews a lock not confirmed for
  // LockRenewAge. The outcome of a save that may not go on (the lock was lost, or could not be
  // confirmed within LockLeaseAge); none when it may.
  std::optional<CommitOutcome> RenewForSave();
  // With lockGuard_ held: the lock as the last check before a rename finds it; empty when the
  // save may rename.
  std::string CheckBeforeRename();
  // With lockGuard_ held: the session was taken over by `taker`; the refusal of every save.
  std::string LostTo(const LockHolder& taker);
  std::string LockName() const;  // the lock file's name, for the student
  // The refusal of a save that could not make sure of its lock: the record is unsaved.
  CommitOutcome Unsure(const std::string& cause);

  // The outcome of a commit refused by SaveRefusal, or none when this program may save.
  std::optional<CommitOutcome> Refused();
  // Appends the waiting lines in order; those after one that fails wait on.
  CommitOutcome AppendWaiting();

 public:
  // The record starts all zero bytes, as at program start.
  explicit LabSession(std::string folder, LabSessionCalls calls = {});
  // Releases the session's lock (ReleaseLock).
  ~LabSession();
  LabSession(const LabSession&) = delete;
  LabSession& operator=(const LabSession&) = delete;

  // The record of the session in use, the session file's bytes.
  TSessionRecord& Session;

  const std::string& Folder() const { return folder_; }

  // Reads the reference's session file over the record and returns true; a file that cannot be
  // loaded leaves the record as it was and returns false. The lines that waited told of the
  // record a load replaces, and go with it.
  bool LoadSession(std::string_view reference);
  // Reads the reference's session file in `folder` (the sessions folder, or a student's own
  // folder below it) over the record for reading only, as the class view shows a student's
  // results: the session is then in that folder, its notebook read beside it, and ReadOnly; no
  // lock is taken and nothing is written (a lock this program held is released). A file that
  // cannot be loaded changes nothing and returns false.
  bool LoadReadOnly(std::string folder, std::string_view reference);

  // True when the record in memory holds work its session file does not: the last save failed.
  bool Unsaved() const { return unsaved_; }

  // Puts every field from SamplePrepared onwards back to its reset value, in memory only.
  void ResetSession();

  // Saves the record as its reference's session file, then appends the lines that waited.
  CommitOutcome SaveSession();

  // Saves the record, then appends the lines that waited and this line to its notebook.
  CommitOutcome Commit(const NotebookEntry& line);

  // Appends a line for what changes nothing in the record (an exported report); while the
  // record is unsaved it waits behind the lines of the work not yet saved.
  CommitOutcome Note(const NotebookEntry& line);

  // Takes the lock of the reference's session (the record's Latin-1 text) for this program, at
  // log-in. Taken: the session is Locked (a stray file at the lock's name was replaced: told in
  // Replaced). Held: another program holds it (named, with whether it is stale); the student
  // chooses OpenReadOnly or TakeOver. Failed: no lock could be taken (its Cause); the student
  // tries again or opens it read-only.
  LockAttempt OpenLocked(std::string_view reference, LockClock::time_point now);
  // Opens the session OpenLocked found held without its lock: nothing will be saved.
  void OpenReadOnly();
  // Takes over the stale lock OpenLocked found; false when it could not (SessionAccess stays).
  bool TakeOver(LockClock::time_point now);

  // Rewrites this program's lock with the time, every minute while the session is open, from the
  // program's keep-alive thread. A lock that names another program now was taken over; one that
  // vanished is taken again exclusively; one that cannot be read is tried again next time.
  void RefreshLock(LockClock::time_point now);
  // Removes this program's lock, when it still names this program: the session is left, and
  // is Unlocked again.
  void ReleaseLock();

  SessionAccess Access() const;
  // Why this program may not save now, read at every save: opened read-only, or its lock names
  // another program (the lock file is read; a lock that cannot be read is read once more, and
  // does not count as taken over). Empty when it may.
  std::string SaveRefusal();
};
