#pragma once

#include <optional>
#include <string>
#include <string_view>

// The session record keeps 8-bit Latin-1 text (code points U+0000..U+00FF, one byte each);
// files from outside the program are UTF-8. These are the check of UTF-8 text and the one rule
// for capital letters in Latin-1; Latin-1 text becomes UTF-8 by Utf8FromLatin1 beside the
// record's text type (session/record_types.h).

// The code points of UTF-8 text; none when the bytes are no well-formed UTF-8 (a stray or
// missing continuation byte, an over-long form, a surrogate, beyond U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

// The capital of a Latin-1 letter when that capital is itself in Latin-1 ("a" gives "A", "é"
// gives "É"); every other character, "ß", "ÿ" and "µ" included, as it is.
char Latin1Capital(char character);
