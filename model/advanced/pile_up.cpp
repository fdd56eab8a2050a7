/*
 * Converts between a pulse's undistorted channel chances and the counter's recorded
 * first-conversion shares. Forward, it uses a running survival product; backward, it solves the
 * pile-up equation for c from a histogram and its pulse count.
 */
#include "model/advanced/pile_up.h"

#include <cmath>

#include "model/advanced/bounded_search.h"

namespace {

constexpr double ShareTolerance = 1e-14;

}  // namespace

std::vector<double> FirstConversionShares(const std::vector<double>& chances) {
  std::vector<double> shares(chances.size());
  double survival = 1.0;
  // Example: chances {0.5, 0.5} give shares 0.5 and 0.25 and survival 0.25, so 0.75 converts and
  // the normalised shares are 2/3 and 1/3.
  for (std::size_t i = 0; i < chances.size(); ++i) {
    shares[i] = chances[i] * survival;
    survival *= 1.0 - chances[i];
  }
  const double converted = 1.0 - survival;
  // All-zero chances convert nothing, so the shares stay zero rather than being divided by zero.
  if (converted > 0.0)
    for (double& share : shares) share /= converted;
  return shares;
}

CountedPileUp PileUpOfCounts(const Histogram& counts, double lampPulses) {
  CountedPileUp pileUp;
  pileUp.Survival.assign(ChannelCount + 1, 1.0);
  double total = 0.0;
  for (const std::int32_t n : counts) total += n;
  if (!(total > 0.0) || !(lampPulses > 0.0) || !std::isfinite(lampPulses)) return pileUp;

  std::vector<double> before(ChannelCount + 1, 0.0);  // W_i
  // before[i] is W_i, the share of counts in channels before i; before[1] stays 0.
  for (int i = 2; i <= ChannelCount; ++i) before[i] = before[i - 1] + counts[i - 1] / total;
  const double perPulse = total / lampPulses;
  const auto chancesSum = [&](double c) {
    double sum = 0.0;
    for (int i = 1; i <= ChannelCount; ++i) {
      const double left = 1.0 - c * before[i];
      // A counted channel whose survival 1 − cW_i is not positive makes the sum infinite, which
      // marks that c as past the root.
      if (counts[i] > 0) sum += left > 0.0 ? c * (counts[i] / total) / left : INFINITY;
    }
    return sum - perPulse;
  };
  // The sum grows with c from 0; when even c = 1 falls short, every pulse converted.
  const double c = chancesSum(1.0) <= 0.0 ? 1.0 : CrossingOf(chancesSum, 0.0, 1.0, ShareTolerance);
  pileUp.LossPerCount = c / total;
  for (int i = 1; i <= ChannelCount; ++i) pileUp.Survival[i] = 1.0 - c * before[i];
  return pileUp;
}
