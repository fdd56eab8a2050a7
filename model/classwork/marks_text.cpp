/*
 * Formats optional numbers as fixed-point text and escapes text for HTML.
 */
#include "model/classwork/marks_text.h"

#include <cmath>

#include "model/text/number_text.h"

std::string DecimalText(std::optional<double> value, int decimals) {
  // Missing, NaN and infinite values all give an empty string rather than a number.
  if (!value || !std::isfinite(*value)) return {};
  return FixedText(*value, decimals);
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Escaping both quote kinds lets the result sit in element content or in a single- or
    // double-quoted attribute value.
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}
