#pragma once

#include <optional>
#include <string>
#include <string_view>

// The lab notebook: <reference>.notebook beside the session file in the session folder, one
// JSON object per line, only ever appended to.

// The notebook's path for a reference; none for a reference that cannot name a file in the
// session folder.
std::optional<std::string> NotebookFileName(std::string_view reference);
