#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/classwork/roster_problem.h"

// Comma-separated values as RFC 4180 writes them, read leniently as spreadsheets save them:
// fields separated by commas, records ended by CR LF or LF alone (the last one may be left
// unended); a field in double quotes may hold commas, line ends and "" for one quote. Lines
// with nothing on them are skipped. Fields are kept byte for byte, blanks included.

struct CsvRecord {
  int Line;  // the line of the file on which the record begins, from 1
  std::vector<std::string> Fields;
};

struct CsvText {
  std::vector<CsvRecord> Records;
  std::optional<RosterProblem> Problem;  // the first malformed place; Records stop before it
};

CsvText ReadCsv(std::string_view text);
