#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/notebook/notebook_entry.h"
#include "session/save_failure.h"
#include "session/session_lock.h"
#include "session/session_record.h"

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

// Whether this program may save the session it works on.
enum class SessionAccess {
  Unlocked,  // no lock is held: a session being created, or a folder that takes no lock file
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
// saves over it; opened read-only, or once its lock was taken over, nothing is saved.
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

  // The outcome of a commit refused by SaveRefusal, or none when this program may save.
  std::optional<CommitOutcome> Refused();
  // Appends the waiting lines in order; those after one that fails wait on.
  CommitOutcome AppendWaiting();

 public:
  // The record starts all zero bytes, as at program start.
  explicit LabSession(std::string folder);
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
  // log-in. Taken: the session is Locked. Held: another program holds it (named, with whether
  // it is stale); the student chooses OpenReadOnly or TakeOver. Failed: the folder takes no lock
  // file; the session stays Unlocked and its saves go on as ever, to fail there for their own
  // cause.
  LockAttempt OpenLocked(std::string_view reference, LockClock::time_point now);
  // Opens the session OpenLocked found held without its lock: nothing will be saved.
  void OpenReadOnly();
  // Takes over the stale lock OpenLocked found; false when it could not (SessionAccess stays).
  bool TakeOver(LockClock::time_point now);

  // Rewrites this program's lock with the time, every minute while the session is open. A lock
  // that names another program now, or is gone from a folder still there, was taken over.
  void RefreshLock(LockClock::time_point now);
  // Removes this program's lock, when it still names this program: the session is left, and
  // is Unlocked again.
  void ReleaseLock();

  SessionAccess Access() const { return access_; }
  // Why this program may not save now, read at every save: opened read-only, or its lock is
  // no longer its own (the lock file is read). Empty when it may.
  std::string SaveRefusal();
};
