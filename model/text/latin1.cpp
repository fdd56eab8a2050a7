#include "model/text/latin1.h"

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
  std::u32string decoded;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The count of continuation bytes, the bits the lead byte carries and the least code
    // point that needs this many bytes (anything less is an over-long form).
    std::size_t count = 0;
    char32_t point = lead;
    char32_t least = 0;
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0))
      return std::nullopt;  // no lead byte: beyond UTF-8, or a continuation without its lead
    if (lead >= 0xF0) {
      count = 3, point = lead & 0x07, least = 0x10000;
    } else if (lead >= 0xE0) {
      count = 2, point = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xC0) {
      count = 1, point = lead & 0x1F, least = 0x80;
    }
    if (utf8.size() - i <= count) return std::nullopt;  // cut short by the end
    for (std::size_t k = 1; k <= count; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if (!IsContinuation(next)) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > LastCodePoint || (point >= 0xD800 && point <= 0xDFFF))
      return std::nullopt;
    decoded += point;
    i += count + 1;
  }
  return decoded;
}

char Latin1Capital(char character) {
  const auto code = static_cast<unsigned char>(character);
  // a..z, and à..þ except ÷ (0xF7): each capital stands 0x20 lower.
  const bool hasCapital =
      (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
  return hasCapital ? static_cast<char>(code - 0x20) : character;
}
