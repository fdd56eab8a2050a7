/*
 * Rounds a real's shortest round-trip decimal text digit by digit, never its binary value, so both
 * overloads round what the user would read.
 */
#include "model/text/fixed_point_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/text/number_text.h"

namespace {

// Adds one unit in the last place to a string of decimal digits.
void AddOneUnit(std::string& digits) {
  // Example: "129" becomes "130", and "999" becomes "1000", the carry adding a digit in front.
  auto digit = digits.rbegin();
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(digits.begin(), '1');
  } else {
    ++*digit;
  }
}

template <typename Real>
std::string FixedPointTextOf(Real value, int decimals) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Negative decimals count as 0.
  const auto kept = static_cast<std::size_t>(std::max(decimals, 0));

  // The shortest fixed-point decimal that reads back as the value.
  const std::string shortestText = ShortestFixedText(std::fabs(value));
  const std::string_view shortest(shortestText);
  // With no point, find gives npos, so point becomes the length and the fraction is empty.
  const std::size_t point = std::min(shortest.find('.'), shortest.size());
  const std::string_view whole = shortest.substr(0, point);
  const std::string_view fraction = shortest.substr(std::min(point + 1, shortest.size()));

  // All digits kept, the point implied before the last `kept` of them.
  std::string digits(whole);
  digits += fraction.substr(0, kept);
  digits.append(kept - std::min(kept, fraction.size()), '0');
  // Example: 0.125 with 2 decimals gives whole "0", fraction "125" and digits "012". Then
  // fraction[2] is '5', so the digits become "013", shown as "0.13".
  if (fraction.size() > kept && fraction[kept] >= '5') AddOneUnit(digits);

  // Example: -0.004 with 2 decimals gives digits "000", so no minus sign.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = std::signbit(value) && !zero ? "-" : "";
  text.append(digits, 0, digits.size() - kept);
  if (kept > 0) {
    text += '.';
    text.append(digits, digits.size() - kept, kept);
  }
  return text;
}

}  // namespace

std::string FixedPointText(float value, int decimals) {
  return FixedPointTextOf(value, decimals);
}

std::string FixedPointText(double value, int decimals) {
  return FixedPointTextOf(value, decimals);
}

std::string FixedPointText(const std::optional<double>& value, int decimals) {
  return value ? FixedPointTextOf(*value, decimals) : std::string();
}
