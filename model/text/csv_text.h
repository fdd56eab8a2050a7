#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 writes them, for every table the program saves.

// The field as CSV writes it: in double quotes (inner quotes doubled) when it holds a comma, a
// quote or a line end, else as it is.
std::string CsvField(std::string_view field);

// The fields as one CSV line, ended by a line feed.
std::string CsvLine(const std::vector<std::string>& fields);
