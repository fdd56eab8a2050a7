#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "session/session_record.h"

// The parts of a session file the class view shows, read without the rest: the header with the
// progress flags (the first 7.4 KB) and the instrument's settings with the analysis results
// (under 1 KB further on). The counts and curves, nearly all of the 663,188 bytes, are left
// unread, so that a class of hundreds is read in a fraction of a second.

// Reads the parts into the record, whose other bytes stay as they were, and returns an empty
// text; or why the file is no session: not exactly one record long (told before anything is
// read), without the program's signature, or naming another session than its file name.
std::string ReadShownParts(const std::filesystem::path& path, TSessionRecord& record);

// The bytes of the shown parts of the record, and the record given them back: what the class view
// keeps of a session file between rescans, so that a notebook line alone needs no reading of it.
std::string ShownPartsOf(const TSessionRecord& record);
void RestoreShownParts(std::string_view parts, TSessionRecord& record);
