#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "model/notebook/notebook_entry.h"
#include "session/save_failure.h"
#include "session/session_record.h"

// What a commit kept and what it could not.
struct CommitOutcome {
  bool RecordFailed = false;  // the session file could not be written; no line was appended
  SaveFailure Cause = SaveFailure::None;  // why the session file could not be written
  // The record was kept but its notebook line was not written.
  bool NotebookFailed = false;
  // This is the first notebook line of the session object's life that could not be written.
  bool FirstNotebookFailure = false;
};

// The session of one run: the sessions folder, the record in memory, and the one way to keep what
// the student did. A commit writes the session file first and then, only once that save has
// succeeded, appends the line that tells of it to the session's lab notebook: the notebook never
// tells of work the session file does not hold. A line that cannot be written yet (its save
// failed, or the notebook could not take it) waits in memory, in order, and goes to the notebook
// before the next line at the next commit that can write it, so the notebook loses nothing.
class LabSession {
  std::string folder_;
  std::unique_ptr<TSessionRecord> record_;  // 663,188 bytes: kept off the stack
  bool notebookFailed_ = false;
  bool unsaved_ = false;               // the last save failed: the file lacks what memory holds
  std::deque<NotebookEntry> waiting_;  // lines not yet in the notebook, oldest first

  // Appends the waiting lines in order; those after one that fails wait on.
  CommitOutcome AppendWaiting();

 public:
  // The record starts all zero bytes, as at program start.
  explicit LabSession(std::string folder);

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
};
