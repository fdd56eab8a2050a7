/*
 * Builds synthetic decays from known parameters so the fits can be checked against them.
 * UndistortedShares gives the noiseless shape, and SyntheticDecay draws a measured decay from it,
 * with or without pile-up. SyntheticDecay takes every random number from the one PoissonSource
 * passed in, so the same seed gives the same decay.
 */
#include "synthetic_decays.h"

#include <algorithm>
#include <cmath>

// Adds independent Poisson draws of mean at most 20 each, which together are Poisson in the whole
// mean. A mean of 45 runs as 20, 20 and 5, so exp(−piece) never gets tiny. A mean of zero or less
// returns 0.
std::int32_t PoissonSource::Poisson(double mean) {
  std::int32_t total = 0;
  while (mean > 0.0) {
    const double piece = std::min(mean, 20.0);
    mean -= piece;
    const double limit = std::exp(-piece);
    double product = Uniform();
    while (product > limit) {
      ++total;
      product *= Uniform();
    }
  }
  return total;
}

std::vector<double> UndistortedShares(const SyntheticSetup& s) {
  std::vector<double> response(ChannelCount + 1, 0.0);
  double area = 0.0;
  for (int c = 1; c <= ChannelCount; ++c) {
    const double z = (c - s.ResponseCentre) / s.ResponseWidth;
    response[c] = std::exp(-0.5 * z * z);
    area += response[c];
  }
  std::vector<double> falling(ChannelCount, 1.0);  // exp(−k × width / τ)
  for (int k = 1; k < ChannelCount; ++k) falling[k] = std::exp(-k * s.ChannelWidth / s.LifetimeNs);
  std::vector<double> shares(ChannelCount + 1, 0.0);
  double signal = 0.0;
  for (int j = 1; j <= ChannelCount; ++j) {
    for (int i = 1; i <= j; ++i) shares[j] += response[i] / area * falling[j - i];
    signal += shares[j];
  }
  // Dividing by the signal sum and adding the dark share evenly makes the 4096 channels sum to (1
  // − DarkShare) + DarkShare = 1. Index 0 stays 0.
  for (int j = 1; j <= ChannelCount; ++j)
    shares[j] = (1.0 - s.DarkShare) * shares[j] / signal + s.DarkShare / ChannelCount;
  return shares;
}

MeasuredDecay SyntheticDecay(const SyntheticSetup& s, PoissonSource& source) {
  MeasuredDecay decay;
  decay.Measurement = s.Measurement;
  decay.BackgroundLow = 1;
  decay.BackgroundHigh = 300;
  decay.DecayLow = 460;
  decay.DecayHigh = ChannelCount;
  decay.TimeCalibration = s.ChannelWidth;
  decay.TemperatureC = s.TemperatureC;
  for (int c = 1; c <= ChannelCount; ++c) {
    const double z = (c - s.ResponseCentre) / s.ResponseWidth;
    const double peak = s.PromptCounts / (s.ResponseWidth * std::sqrt(2.0 * M_PI));
    decay.Prompt[c] = source.Poisson(peak * std::exp(-0.5 * z * z) + s.PromptBackground);
  }
  const std::vector<double> shares = UndistortedShares(s);
  if (s.PhotonsPerPulse <= 0.0) {
    for (int c = 1; c <= ChannelCount; ++c)
      decay.Decay[c] = source.Poisson(shares[c] * s.DecayCounts);
    return decay;
  }
  std::vector<double> cumulative(ChannelCount + 1, 0.0);
  for (int c = 1; c <= ChannelCount; ++c) cumulative[c] = cumulative[c - 1] + shares[c];
  const auto kept = static_cast<long>(s.DecayCounts);
  for (long recorded = 0; recorded < kept;) {
    // A pulse's photons, Poisson in number; a pulse without one records nothing, else the
    // earliest photon is recorded.
    const int photons = source.Poisson(s.PhotonsPerPulse);
    // An empty pulse does not advance recorded, so pulses keep firing until DecayCounts of them
    // have each kept a photon.
    if (photons == 0) continue;
    int first = ChannelCount;
    for (int k = 0; k < photons; ++k) {
      const double u = source.Uniform() * cumulative[ChannelCount];
      // Searching from index 1 finds the first channel whose running share exceeds u. Channel c is
      // thus drawn with chance shares[c] over the total.
      const auto at = std::upper_bound(cumulative.begin() + 1, cumulative.end(), u);
      first = std::min(first, static_cast<int>(at - cumulative.begin()));
    }
    ++decay.Decay[std::min(first, ChannelCount)];
    ++recorded;
  }
  decay.LampPulses = s.DecayCounts / s.PhotonsPerPulse;
  return decay;
}

double KollnerWolfrumFactor(double r) {
  const double e = std::exp(-r);
  return std::sqrt(1.0 - e) / (r * std::sqrt((1.0 - e) / (r * r) - e / (1.0 - e)));
}
