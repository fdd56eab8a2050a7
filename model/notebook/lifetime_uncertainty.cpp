#include "model/notebook/lifetime_uncertainty.h"

#include <algorithm>
#include <cmath>
#include <limits>

double LifetimeUncertaintyFactor(double windowNs, double lifetimeNs, int channels) {
  if (!(windowNs > 0.0) || !(lifetimeNs > 0.0) || channels < 1)
    return std::numeric_limits<double>::quiet_NaN();
  // With a = T / (k τ), the channel j = i − 1 (0..k−1) has p_j = e^(−j a) (1 − e^(−a)) /
  // (1 − e^(−k a)), and ∂ ln p_j / ∂τ = −(a / τ) (⟨j⟩ − j). The sum is then
  // (a / τ)² Var(j), so F = 1 / (a √Var(j)).
  const double a = windowNs / (channels * lifetimeNs);
  const double norm = -std::expm1(-a) / -std::expm1(-channels * a);
  double mean = 0.0;
  for (int j = 0; j < channels; ++j) mean += j * norm * std::exp(-j * a);
  double variance = 0.0;
  for (int j = 0; j < channels; ++j) {
    const double deviation = j - mean;
    variance += deviation * deviation * norm * std::exp(-j * a);
  }
  if (!(variance > 0.0)) return std::numeric_limits<double>::infinity();
  return 1.0 / (a * std::sqrt(variance));
}

std::optional<double> LifetimeSigmaNs(double lifetimeNs, double calibrationNs, int channels,
                                      double decayCounts) {
  if (!(decayCounts > 0.0) || !(calibrationNs > 0.0)) return std::nullopt;
  const double factor = LifetimeUncertaintyFactor(channels * calibrationNs, lifetimeNs, channels);
  const double sigma = lifetimeNs * factor / std::sqrt(decayCounts);
  if (!std::isfinite(sigma)) return std::nullopt;
  return sigma;
}

namespace {

// The counts of channels low..high (kept within 1..4096) and how many channels that is.
struct ChannelSum {
  double Counts = 0.0;
  int Channels = 0;
};

ChannelSum SumOver(const Histogram& counts, int low, int high) {
  ChannelSum sum;
  for (int i = std::max(low, 1); i <= std::min(high, ChannelCount); ++i) {
    sum.Counts += counts[i];
    ++sum.Channels;
  }
  return sum;
}

}  // namespace

double DecayCountsAboveBackground(const TSessionRecord& record, int measurement) {
  const Histogram& decay = record.DecayCounts[measurement];
  const ChannelSum background =
      SumOver(decay, record.AnaBackgroundLow[measurement], record.AnaBackgroundHigh[measurement]);
  const ChannelSum fitted =
      SumOver(decay, record.AnaDecayLow[measurement], record.AnaDecayHigh[measurement]);
  const double perChannel = background.Channels > 0 ? background.Counts / background.Channels : 0.0;
  return fitted.Counts - perChannel * fitted.Channels;
}
