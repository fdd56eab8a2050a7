#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts of the marks: numbers with "." as the decimal point whatever the locale, and text made
// safe for HTML.

// The value with the given number of decimals ("12.35"); empty when there is none or it is
// not finite.
std::string DecimalText(std::optional<double> value, int decimals);

// The text with &, <, >, " and ' written as character references, for HTML and SVG.
std::string HtmlEscaped(std::string_view text);
