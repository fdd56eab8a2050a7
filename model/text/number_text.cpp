#include "model/text/number_text.h"

#include <fmt/format.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A positive value as 0.Digits × 10^Point, the digits without leading or trailing zeros.
struct DecimalDigits {
  std::string Digits;
  int Point = 0;
};

// The shortest digits that read back as the same value, nearest to it, from the formatting
// library's own form of them ("123.45", "1e-05", "1.5e+20").
template <typename Real>
DecimalDigits ShortestDigits(Real magnitude) {
  const std::string text = fmt::format("{}", magnitude);
  const std::size_t exponentAt = std::min(text.find('e'), text.size());
  const std::string_view mantissa = std::string_view(text).substr(0, exponentAt);
  const int exponent = exponentAt < text.size() ? std::stoi(text.substr(exponentAt + 1)) : 0;
  DecimalDigits decimal;
  const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
  decimal.Point = static_cast<int>(pointAt) + exponent;
  for (const char c : mantissa)
    if (c != '.') decimal.Digits += c;
  const std::size_t leadingZeros = decimal.Digits.find_first_not_of('0');
  decimal.Digits.erase(0, leadingZeros);
  decimal.Point -= static_cast<int>(leadingZeros);
  decimal.Digits.erase(decimal.Digits.find_last_not_of('0') + 1);
  return decimal;
}

// The decimal in fixed form. A whole number is written with all the digits of its exact value,
// as std::to_chars does: below 2^53 (2^24 for a float) a whole shortest decimal is the value
// itself, and above every value is whole, its digits as many as the shortest decimal's.
std::string FixedLayout(const DecimalDigits& decimal, double magnitude) {
  if (decimal.Point >= static_cast<int>(decimal.Digits.size())) return FixedText(magnitude, 0);
  if (decimal.Point <= 0)
    return "0." + std::string(static_cast<std::size_t>(-decimal.Point), '0') + decimal.Digits;
  std::string text = decimal.Digits;
  text.insert(static_cast<std::size_t>(decimal.Point), 1, '.');
  return text;
}

// The length of FixedLayout's text: "0." and zeros before the digits, the digits and a point,
// or as many digits as the whole number has.
std::size_t FixedLength(const DecimalDigits& decimal) {
  const auto count = static_cast<int>(decimal.Digits.size());
  const int length = decimal.Point <= 0       ? 2 - decimal.Point + count
                     : decimal.Point >= count ? decimal.Point
                                              : count + 1;
  return static_cast<std::size_t>(length);
}

std::string ScientificLayout(const DecimalDigits& decimal) {
  std::string text = decimal.Digits.substr(0, 1);
  if (decimal.Digits.size() > 1) text += "." + decimal.Digits.substr(1);
  const int exponent = decimal.Point - 1;
  return text + fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

template <typename Real>
std::string Shortest(Real value, bool fixedOnly) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const Real magnitude = std::fabs(value);
  const DecimalDigits decimal = ShortestDigits(magnitude);
  if (fixedOnly) return sign + FixedLayout(decimal, magnitude);
  // Fixed when it is no longer than scientific.
  const std::string scientific = ScientificLayout(decimal);
  if (FixedLength(decimal) <= scientific.size()) return sign + FixedLayout(decimal, magnitude);
  return sign + scientific;
}

// The "C" locale, made once and never changed: the user's locale never reaches a number.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

}  // namespace

std::string ShortestText(double value) {
  return Shortest(value, false);
}

std::string ShortestText(float value) {
  return Shortest(value, false);
}

std::string ShortestFixedText(double value) {
  return Shortest(value, true);
}

std::string ShortestFixedText(float value) {
  return Shortest(value, true);
}

// The formatting library ignores the locale unless asked to use it.
std::string FixedText(double value, int decimals) {
  return fmt::format("{:.{}f}", value, decimals);
}

std::string ScientificText(double value, int digitsAfterPoint) {
  return fmt::format("{:.{}e}", value, digitsAfterPoint);
}

std::optional<double> ReadNumber(std::string_view text) {
  const std::string terminated(text);  // strtod reads up to a NUL
  char* end = nullptr;
  const double value = strtod_l(terminated.c_str(), &end, CLocale());
  if (terminated.empty() || end != terminated.c_str() + terminated.size()) return std::nullopt;
  return value;
}
