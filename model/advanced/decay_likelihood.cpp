#include "model/advanced/decay_likelihood.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/advanced/pile_up.h"
#include "model/analysis/analysis_ranges.h"
#include "model/analysis/lifetime_fit.h"

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();
constexpr double LeastExpectation = 1e-300;  // keeps ln(m) finite where the model reaches 0
constexpr int MostAmplitudeSteps = 60;
constexpr double AmplitudeTolerance = 1e-12;  // relative

double RangeMean(const Histogram& counts, int low, int high) {
  return static_cast<double>(RangeSum(counts, low, high)) / (high - low + 1);
}

// M_j by the one-pass filter M_j = q M_(j−1) + prompt_j: the same sums as the analysis screen's.
void Reconvolve(const PreparedDecay& d, double lifetimeNs, std::vector<double>& shape) {
  const double q = std::exp(-d.ChannelWidth / lifetimeNs);
  shape.resize(d.Prompt.size());
  double running = 0.0;
  for (std::size_t j = 0; j < shape.size(); ++j) shape[j] = running = running * q + d.Prompt[j];
}

// The slope dD/da and the expected curvature of the deviance at the amplitude a.
struct Slope {
  double Value = 0.0;
  double Curvature = 0.0;
};

Slope SlopeAt(const PreparedDecay& d, const std::vector<double>& shape, double a) {
  Slope slope;
  double survival = d.StartSurvival;
  double survivalSlope = 0.0;  // d ln P / da
  for (std::size_t j = 0; j < shape.size(); ++j) {
    const double e = a * shape[j] + d.Background;
    const double m = std::max(e * survival, LeastExpectation);
    const double dm = survival * (shape[j] + e * survivalSlope);
    slope.Value += (1.0 - d.Counts[j] / m) * dm;
    slope.Curvature += dm * dm / m;
    const double kept = 1.0 - d.LossPerCount * e;
    if (kept > 0.0) {
      survival *= kept;
      survivalSlope -= d.LossPerCount * shape[j] / kept;
    } else {
      survival = 0.0;
    }
  }
  return slope;
}

double DevianceAt(const PreparedDecay& d, const std::vector<double>& shape, double a) {
  double sum = 0.0;
  double survival = d.StartSurvival;
  for (std::size_t j = 0; j < shape.size(); ++j) {
    const double e = a * shape[j] + d.Background;
    const double m = std::max(e * survival, LeastExpectation);
    sum += m - d.Counts[j] * std::log(m);
    survival *= std::max(0.0, 1.0 - d.LossPerCount * e);
  }
  return 2.0 * (sum + d.CountsTerm);
}

}  // namespace

bool IsFittable(const MeasuredDecay& decay) {
  if (!IsValidCalibration(static_cast<float>(decay.TimeCalibration))) return false;
  if (!(1 <= decay.BackgroundLow && decay.BackgroundLow < decay.BackgroundHigh &&
        decay.BackgroundHigh < decay.DecayLow && decay.DecayLow < decay.DecayHigh &&
        decay.DecayHigh <= ChannelCount))
    return false;
  const double background = RangeMean(decay.Prompt, decay.BackgroundLow, decay.BackgroundHigh);
  double prompt = 0.0;
  for (int c = decay.DecayLow; c <= decay.DecayHigh; ++c) prompt += decay.Prompt[c] - background;
  return prompt > 0.0 && RangeSum(decay.Decay, decay.DecayLow, decay.DecayHigh) > 0;
}

PreparedDecay PrepareDecay(const MeasuredDecay& decay, bool pileUp) {
  PreparedDecay d;
  d.DecayLow = decay.DecayLow;
  d.ChannelWidth = decay.TimeCalibration;
  const double promptBackground =
      RangeMean(decay.Prompt, decay.BackgroundLow, decay.BackgroundHigh);
  const CountedPileUp counted = PileUpOfCounts(decay.Decay, pileUp ? decay.LampPulses : 0.0);
  double background = 0.0;
  for (int c = decay.BackgroundLow; c <= decay.BackgroundHigh; ++c)
    background += decay.Decay[c] / counted.Survival[c];
  d.Background = background / (decay.BackgroundHigh - decay.BackgroundLow + 1);
  d.StartSurvival = counted.Survival[decay.DecayLow];
  d.LossPerCount = counted.LossPerCount;
  for (int c = decay.DecayLow; c <= decay.DecayHigh; ++c) {
    const double n = decay.Decay[c];
    d.Prompt.push_back(decay.Prompt[c] - promptBackground);
    d.Counts.push_back(n);
    if (n > 0.0) d.CountsTerm += n * std::log(n) - n;
  }
  return d;
}

AmplitudeFit FitAtLifetime(const PreparedDecay& d, double lifetimeNs) {
  std::vector<double> shape;
  Reconvolve(d, lifetimeNs, shape);
  double shapeSum = 0.0;
  double countSum = 0.0;
  for (std::size_t j = 0; j < shape.size(); ++j) {
    shapeSum += shape[j];
    countSum += d.Counts[j];
  }
  if (!(shapeSum > 0.0) || !(countSum > 0.0)) return {Infinite, 0.0};
  // Start from the areas matched without pile-up, as the analysis screen scales its fit.
  const double excess = countSum - d.Background * static_cast<double>(shape.size());
  double a = excess > 0.0 ? excess / shapeSum : countSum / shapeSum * 1e-3;
  for (int step = 0; step < MostAmplitudeSteps; ++step) {
    // Newton (with the expected curvature) on dD/da = 0, each step kept within a factor of four.
    const Slope slope = SlopeAt(d, shape, a);
    if (!(slope.Curvature > 0.0)) break;
    const double next = std::clamp(a - slope.Value / slope.Curvature, a / 4.0, a * 4.0);
    const bool settled = std::abs(next - a) <= AmplitudeTolerance * a;
    a = next;
    if (settled) break;
  }
  const double deviance = DevianceAt(d, shape, a);
  if (!std::isfinite(deviance)) return {Infinite, 0.0};
  return {deviance, a};
}

std::vector<double> ExpectedCounts(const PreparedDecay& d, double lifetimeNs, double amplitude) {
  std::vector<double> shape;
  Reconvolve(d, lifetimeNs, shape);
  double survival = d.StartSurvival;
  for (double& value : shape) {
    const double e = amplitude * value + d.Background;
    value = e * survival;
    survival *= std::max(0.0, 1.0 - d.LossPerCount * e);
  }
  return shape;
}
