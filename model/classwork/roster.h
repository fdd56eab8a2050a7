#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/classwork/roster_problem.h"
#include "session/bounded_file.h"
#include "session/indexed_array.h"
#include "session/parameter_ranges.h"

// A class roster: a CSV file in UTF-8 (a byte-order mark is skipped) with a header row naming
// its columns, one student per row. Columns reference, password and name are required; system
// (1 or 2) and the eight parameters may be given, and for each of the parameters a sub-range
// to draw from when varying (<column>_min, <column>_max); so may email, student_id and section,
// by which the learning platforms know the student; and login, the student's login name, which
// names their own folder in a class made with a folder per student. Empty cells mean "not given".

// The parameters' column names, in parameter order.
inline constexpr OneBased<const char*, ParameterCount> ParameterColumns{{
    "molecular_weight",
    "fluorophore_percent",
    "absorption_scaling",
    "quantum_yield",
    "lifetime_ns",
    "min_temperature_c",
    "max_temperature_c",
    "activation_energy_kj_mol",
}};

// How the learning platforms know a student (UTF-8); each may be empty.
struct StudentContact {
  std::string Email;
  std::string StudentId;
  std::string Section;
};

// One student's row, its cells as written (UTF-8).
struct RosterRow {
  int Line;
  std::string Reference;
  std::string Password;
  std::string Name;
  std::string System;
  OneBased<std::string, ParameterCount> Parameters;
  OneBased<std::string, ParameterCount> DrawLow;   // <column>_min
  OneBased<std::string, ParameterCount> DrawHigh;  // <column>_max
  std::string Email;
  std::string StudentId;
  std::string Section;
  std::string Login;
};

struct Roster {
  std::vector<RosterRow> Rows;
  std::vector<RosterProblem> Problems;  // of the file's form: text, header, row widths
};

// Reads the roster's text. Problems: bytes that are no UTF-8, malformed quoting, a required
// column missing, a column unknown or named twice, a row whose cell count differs from the
// header's, no student at all.
Roster ReadRoster(std::string_view text);

// A roster of a thousand students is about 100 KB; a larger file than this is not read.
constexpr std::uint64_t RosterSizeLimit = Megabytes(4);

// Reads the roster file at the path; a file that cannot be read, or one beyond the limit
// ("roster.csv is larger than 4 MB: not read."), is a problem of line 0.
Roster LoadRoster(const std::string& path);
