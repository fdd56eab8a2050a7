#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/classwork/roster.h"
#include "session/indexed_array.h"
#include "session/parameter_ranges.h"
#include "session/session_record.h"

// The class key: the true parameters of every student's session, for the supervisor's eyes
// only. CSV in UTF-8 with CR LF line ends, columns reference, name, system, the eight parameter
// columns of the roster, then email, student_id and section as the roster gives them, one row
// per session in roster order; each number as the shortest text that reads back as the stored
// 4-byte float. A key written before the last three columns came is read all the same.

// class-key.csv beside the roster, in the supervisor's own folder (answer_places.h).
std::string DefaultClassKeyPath(const std::string& rosterPath);

// A parameter as the key writes it: the shortest text that reads back as the 4-byte float.
std::string KeyValueText(float value);

// The key's row for a created session record and its student.
std::string ClassKeyRow(const TSessionRecord& record, const StudentContact& contact);

// The key's text: the header and the rows.
std::string ClassKeyText(const std::vector<std::string>& rows);

// The students' contacts of a class key, by session reference (UTF-8, as the key writes it).
struct ClassKeyContacts {
  std::map<std::string, StudentContact> ByReference;
  std::string Problem;  // the key cannot be read; empty when it was
};

// A key is a few hundred kilobytes at most; a larger file than this is not read.
constexpr std::uint64_t ClassKeySizeLimit = Megabytes(4);

// Reads the contacts of the key at the path; a key without the contact columns gives every
// student an empty one.
ClassKeyContacts ReadClassKeyContacts(const std::string& path);

// A session's true values as the class key keeps them: its system and its eight parameters, each
// the 4-byte float the session file was made with.
struct KeyTruths {
  int System = 0;
  OneBased<float, ParameterCount> Parameters{};
};

// The true values of a class key, by session reference (UTF-8, as the key writes it).
struct ClassKeyTruths {
  std::map<std::string, KeyTruths> ByReference;
  // Empty when the key was read; else why not: "the class key K cannot be read: permission
  // denied", "... is no class key (...)", "the class key K, line 3: activation_energy_kj_mol is
  // no number".
  std::string Problem;
  bool Missing = false;  // no file at the path: a class marked without a key
};

// Reads the true values of the key at the path.
ClassKeyTruths ReadClassKeyTruths(const std::string& path);
