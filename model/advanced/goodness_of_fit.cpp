#include "model/advanced/goodness_of_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// From this mean on, the series in 1/m are exact to better than 1e-6 (checked against the sum).
constexpr double SeriesFromMean = 100.0;
// The sum runs to m + 12 sqrt(m) + 25 counts: the Poisson tail beyond holds less than 1e-20.
constexpr int LargestSummedCount = 250;

// n ln n for the summed counts, so that the sum takes no logarithm per term.
const std::array<double, LargestSummedCount + 1>& CountLogCount() {
  static const std::array<double, LargestSummedCount + 1> table = [] {
    std::array<double, LargestSummedCount + 1> values{};
    for (int n = 1; n <= LargestSummedCount; ++n) values[n] = n * std::log(double(n));
    return values;
  }();
  return table;
}

}  // namespace

DevianceMoments ChannelDevianceMoments(double mean) {
  if (!(mean > 0.0)) return {};
  if (mean >= SeriesFromMean)
    return {1.0 + 1.0 / (6.0 * mean) + 1.0 / (6.0 * mean * mean), 2.0 + 2.0 / (3.0 * mean)};
  const auto& nLogN = CountLogCount();
  const double logMean = std::log(mean);
  const int last = std::min(LargestSummedCount, int(mean + 12.0 * std::sqrt(mean) + 25.0));
  double chance = std::exp(-mean);  // P(n) by P(n) = P(n − 1) m / n
  double sum = 0.0;
  double sumOfSquares = 0.0;
  for (int n = 0; n <= last; ++n) {
    if (n > 0) chance *= mean / n;
    const double d = 2.0 * (mean - n + nLogN[n] - n * logMean);
    sum += chance * d;
    sumOfSquares += chance * d * d;
  }
  return {sum, std::max(sumOfSquares - sum * sum, 0.0)};
}

GoodnessOfFit GoodnessOf(double deviance, const std::vector<double>& expectations) {
  GoodnessOfFit fit;
  fit.Deviance = deviance;
  for (const double m : expectations) {
    const DevianceMoments moments = ChannelDevianceMoments(m);
    fit.Expected += moments.Mean;
    fit.Variance += moments.Variance;
  }
  return fit;
}

bool IsFar(const GoodnessOfFit& fit) {
  return fit.Deviance > fit.Expected + FarDevianceSigmas * std::sqrt(fit.Variance);
}

double ErrorScale(const GoodnessOfFit& fit) {
  if (!(fit.Expected > 0.0)) return 1.0;
  return std::sqrt(std::max(fit.Deviance / fit.Expected, 1.0));
}
