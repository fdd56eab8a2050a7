#pragma once

#include <string>
#include <string_view>

// Creates or replaces the file at the path with the bytes, so that no reader ever sees a half-
// written file: the bytes go to a new draft beside the target, which is completed and closed
// and only then renamed over the target. On any failure the draft is removed and the target
// stays as it was. A file the user has made read-only is never replaced, and no existing file
// is ever used as the draft. True when the file now holds the bytes.
bool ReplaceFileWith(const std::string& path, std::string_view bytes);
