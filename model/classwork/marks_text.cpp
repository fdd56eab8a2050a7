#include "model/classwork/marks_text.h"

#include <charconv>
#include <cmath>

std::string DecimalText(std::optional<double> value, int decimals) {
  if (!value || !std::isfinite(*value)) return {};
  char buffer[64];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), *value,
                                    std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  return {std::begin(buffer), result.ptr};
}

std::string ShortestText(double value) {
  char buffer[64];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return {std::begin(buffer), result.ptr};
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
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
