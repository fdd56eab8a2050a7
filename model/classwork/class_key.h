#pragma once

#include <string>
#include <vector>

#include "session/session_record.h"

// The class key: the true parameters of every student's session, for the supervisor's eyes
// only. CSV in UTF-8 with CR LF line ends, columns reference, name, system and the eight
// parameter columns of the roster, one row per session in roster order; each number as the
// shortest text that reads back as the stored 4-byte float.

// class-key.csv beside the roster, in the supervisor's own folder (answer_places.h).
std::string DefaultClassKeyPath(const std::string& rosterPath);

// The key's row for a created session record.
std::string ClassKeyRow(const TSessionRecord& record);

// The key's text: the header and the rows.
std::string ClassKeyText(const std::vector<std::string>& rows);
