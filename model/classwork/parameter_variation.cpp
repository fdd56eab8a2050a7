#include "model/classwork/parameter_variation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/creation/session_parameters.h"
#include "model/text/number_text.h"

namespace {

constexpr double DefaultSpread = 0.20;  // ±20 % of the system's default

// The value in hundredths, rounded toward the inside of the range (up for a low bound, down
// for a high one); a value within a thousandth of a hundredth counts as that hundredth, so a
// bound like 4.8, whose float lies just below, keeps its own hundredth.
std::int64_t Hundredths(float value, bool roundUp) {
  const double scaled = static_cast<double>(value) * 100.0;
  const double nearest = std::round(scaled);
  if (std::abs(scaled - nearest) < 1e-3) return static_cast<std::int64_t>(nearest);
  return static_cast<std::int64_t>(roundUp ? std::ceil(scaled) : std::floor(scaled));
}

}  // namespace

bool IsDrawable(int parameter) {
  return parameter >= 1 && parameter <= ParameterCount && parameter != 6 && parameter != 7;
}

std::optional<DrawRange> DefaultDrawRange(int parameter, int system) {
  if (parameter != 5 && parameter != 8) return std::nullopt;
  const ParameterRule& rule = ParameterRules()[parameter];
  const double centre = rule.Default(system);
  const auto held = [&rule](double value) {
    return static_cast<float>(std::clamp(value, double{rule.Low}, double{rule.High}));
  };
  return DrawRange{held(centre * (1.0 - DefaultSpread)), held(centre * (1.0 + DefaultSpread))};
}

bool IsValidDrawRange(int parameter, const DrawRange& range) {
  const ParameterRange& valid = ParameterRanges[parameter];
  return valid.Low <= range.Low && range.Low <= range.High && range.High <= valid.High;
}

std::string DrawParameterText(const DrawRange& range, std::mt19937_64& generator) {
  const std::int64_t low = Hundredths(range.Low, true);
  const std::int64_t high = Hundredths(range.High, false);
  if (low > high) return ShortestText(range.Low);
  // The top 53 bits as a uniform double in [0, 1), spread over the high - low + 1 hundredths.
  const double uniform = static_cast<double>(generator() >> 11) * 0x1p-53;
  const auto drawn = low + static_cast<std::int64_t>(uniform * static_cast<double>(high - low + 1));
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(drawn) / 100.0);
  return text;
}
