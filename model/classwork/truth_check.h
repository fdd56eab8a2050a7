#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/classwork/class_key.h"
#include "session/session_record.h"

// The true values a session is marked against come from the class key, kept in the supervisor's
// own folder, never from the session file's header, which its student can write.

// Compares the record's system and eight parameters with its row of the key, puts the key's
// values into the record and returns each difference by field, in the file's name:
// "EVE.qlx: the activation energy in the file (7.77) differs from the class key (5.83)". A
// session the key lacks keeps its own values and is told: "EVE.qlx: not in the class key: the
// true values were taken from the file".
std::vector<std::string> TakeTruthsFromKey(TSessionRecord& record, const ClassKeyTruths& key,
                                           std::string_view fileName);

// Said once for a class marked without a key.
constexpr const char* TruthsFromFilesNote =
    "No class key: the true values were taken from the session files, which the students can "
    "write.";

// The key a class is marked by: the one at the path. Without a file there the class is marked by
// the files' values and the Note says so; a key that cannot be read stops the marking (Problem).
struct MarkingKey {
  std::optional<ClassKeyTruths> Key;
  std::string Note;
  std::string Problem;
};
MarkingKey SettleMarkingKey(const std::string& keyPath);
