#pragma once

#include "model/notebook/notebook_entry.h"

constexpr const char* NotebookFailedMessage = "Notebook could not be written.";

// Appends the entry to the lab notebook of the session in use; called only once the save the
// entry tells of has succeeded, which stands whether or not the line is written. The first
// line of the run that cannot be written tells the student; later failures add nothing, so a
// notebook that stays unwritable is not reported at every save.
void WriteToNotebook(const NotebookEntry& entry);
