#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "session/session_record.h"

// The session file of a reference (Latin-1) as it stands on disk, under its UTF-8 name.
std::filesystem::path SessionFilePath(const std::string& reference);

// Writes the record raw as its reference's session file, as a save leaves it.
void WriteSessionFile(const TSessionRecord& record);

// The file read raw into a record; unread bytes stay zero.
std::unique_ptr<TSessionRecord> ReadSavedSession(const std::string& reference);

// Sum of a histogram's counts.
long long TotalCounts(const Histogram& counts);
