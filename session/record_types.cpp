/*
 * Converts the record's fixed 33-byte Latin-1 strings to and from std::string, and turns Latin-1
 * into UTF-8 for use outside the record.
 */
#include "session/record_types.h"

#include <algorithm>
#include <cstring>

std::string Utf8FromLatin1(std::string_view latin1) {
  std::string utf8;
  for (const char character : latin1) {
    const auto code = static_cast<unsigned char>(character);
    if (code < 0x80) {
      utf8 += character;
    } else {
      // Byte 0xE9 becomes 0xC3 0xA9: its top two bits go into a 110-prefixed lead byte, and its
      // low six bits into a 10-prefixed continuation byte.
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

std::string String32::Text() const {
  return {Chars, std::min<std::size_t>(Length, Capacity)};
}

std::string String32::Utf8() const {
  return Utf8FromLatin1(Text());
}

void String32::Assign(std::string_view text) {
  const std::size_t count = std::min<std::size_t>(text.size(), Capacity);
  Length = static_cast<std::uint8_t>(count);
  // Bytes after count keep whatever they held; only Length marks where the text ends.
  std::memcpy(Chars, text.data(), count);
}
