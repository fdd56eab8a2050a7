#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/notebook/notebook_entry.h"

// The lab notebook: <reference>.notebook beside the session file in the session folder, one
// JSON object per line, only ever appended to.

// The path the notebook of a reference is found at (FoundSessionPath: its UTF-8 name unless the
// session is kept under its old name); none for a reference that cannot name a file in the
// session folder.
std::optional<std::string> NotebookFileName(std::string_view folder, std::string_view reference);

// Appends the entry to the reference's notebook as one line (the file is created with the first
// line): the whole line is handed to the file at its end in one write and synced to the disk
// before this returns, so a crash leaves at most a torn last line and never touches the lines
// before it. False when the
// line could not be written (an unusable reference, the session folder missing, the path not a
// writable file, the disk full); this never throws.
bool AppendToNotebook(std::string_view folder, std::string_view reference,
                      const NotebookEntry& entry);
