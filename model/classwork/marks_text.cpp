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

std::string Utf8Text(const String32& text) {
  std::string utf8;
  for (const char c : text.Text()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {  // U+0080..U+00FF: two bytes, 110000xx 10xxxxxx
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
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
