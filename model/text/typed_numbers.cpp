#include "model/text/typed_numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/text/number_text.h"

namespace {

bool IsDigit(char character) {
  return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// Moves past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& position) {
  const std::size_t start = position;
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position - start;
}

bool SkipSign(std::string_view text, std::size_t& position) {
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    ++position;
    return true;
  }
  return false;
}

// True when the text from position on is an unsigned decimal: digits with an optional point and
// an optional exponent, and nothing after.
bool IsUnsignedDecimal(std::string_view text, std::size_t position) {
  std::size_t digits = SkipDigits(text, position);
  if (position < text.size() && text[position] == '.') {
    ++position;
    digits += SkipDigits(text, position);
  }
  if (digits == 0) return false;
  if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
    ++position;
    SkipSign(text, position);
    if (SkipDigits(text, position) == 0) return false;
  }
  return position == text.size();
}

bool IsBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Blanks around it, an optional sign and decimal digits; the magnitude accumulates up to just
// past the int limits, as further digits cannot bring it back.
std::optional<std::int64_t> ReadWholeNumberNearInt(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  constexpr std::int64_t Beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = std::min(magnitude * 10 + (c - '0'), Beyond);
  }
  return negative ? -magnitude : magnitude;
}

bool FitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

std::optional<float> ReadDecimal(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && text[position] == ' ') ++position;
  const bool negative = position < text.size() && text[position] == '-';
  SkipSign(text, position);
  if (!IsUnsignedDecimal(text, position)) return std::nullopt;

  // "." is the decimal point whatever the desktop language. Beyond a double's range the
  // magnitude reads as infinity or as zero (or a subnormal, zero as a float).
  const std::optional<double> magnitude = ReadNumber(text.substr(position));
  if (!magnitude) return std::nullopt;
  return static_cast<float>(negative ? -*magnitude : *magnitude);
}

float ReadRealWithin(std::string_view text, double low, double high) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return HeldWithin(ReadDecimal(text).value_or(0.0f), low, high);
}

float HeldWithin(double value, double low, double high) {
  if (!(value >= low)) return static_cast<float>(low);
  if (value > high) return static_cast<float>(high);
  return static_cast<float>(value);
}

std::optional<int> ReadWholeNumber(std::string_view text) {
  const std::optional<std::int64_t> value = ReadWholeNumberNearInt(text);
  if (!value) return std::nullopt;
  return static_cast<int>(std::clamp<std::int64_t>(*value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::optional<int> ReadWholeNumberInIntRange(std::string_view text) {
  const std::optional<std::int64_t> value = ReadWholeNumberNearInt(text);
  if (!value || !FitsInt(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<THeldWholeNumber> ReadWholeNumberWithin(std::string_view text, int low, int high) {
  const std::optional<int> typed = ReadWholeNumberInIntRange(text);
  if (!typed) return std::nullopt;
  const int held = std::clamp(*typed, low, high);
  return THeldWholeNumber{held, held != *typed};
}
