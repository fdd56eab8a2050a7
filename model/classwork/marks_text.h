#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/record_types.h"

// Texts of the marks: numbers with "." as the decimal point whatever the locale, and the
// record's Latin-1 texts as UTF-8.

// The value with the given number of decimals ("12.35"); empty when there is none or it is
// not finite.
std::string DecimalText(std::optional<double> value, int decimals);

// A record text (Latin-1, one byte per character) as UTF-8.
std::string Utf8Text(const String32& text);

// The text with &, <, >, " and ' written as character references, for HTML and SVG.
std::string HtmlEscaped(std::string_view text);
