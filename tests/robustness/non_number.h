#pragma once

#include <string>

// Whether the text shows a number that is none: "nan", "inf" or "-inf" as a word of its own.
// What the results show must be numbers a student can use.
bool ShowsNonNumber(const std::string& text);
