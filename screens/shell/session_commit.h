#pragma once

#include "model/lab/lab_session.h"

constexpr const char* NotebookFailedMessage = "Notebook could not be written.";

// The one way a screen tells the student what a commit of the session (LabSession::Commit,
// SaveSession, Note) could not keep: a save refused (opened read-only, or the session taken over
// by another program) with its reason at every commit, a session file that could not be written
// at every commit ("File creation failed.", and its cause on a second line when one is known), a
// notebook that could not be written at its first failure of the run only, so that a notebook
// that stays unwritable is not reported at every save. True when the record was kept; a line
// that was not written does not undo the save it tells of.
bool TellCommit(const CommitOutcome& outcome);
