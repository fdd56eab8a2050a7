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
constexpr double HalfCount = 0.5;             // the least count a background range is taken to hold

double RangeMean(const Histogram& counts, int low, int high) {
  return static_cast<double>(RangeSum(counts, low, high)) / (high - low + 1);
}

// M_j over the decay range by the one-pass filter M_j = q M_(j−1) + prompt_j, run from the first
// channel after the background range. No light is negative: where the prompt's noise about its
// background takes a sum below zero, the channel expects the background alone.
void Reconvolve(const PreparedDecay& d, double lifetimeNs, std::vector<double>& shape) {
  const double q = std::exp(-d.ChannelWidth / lifetimeNs);
  shape.resize(d.Counts.size());
  double running = 0.0;
  for (std::size_t i = 0; i < d.Prompt.size(); ++i) {
    running = running * q + d.Prompt[i];
    if (i >= d.Lead) shape[i - d.Lead] = std::max(running, 0.0);
  }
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
  for (int c = decay.BackgroundHigh + 1; c <= decay.DecayHigh; ++c)
    prompt += decay.Prompt[c] - background;
  return prompt > 0.0 && RangeSum(decay.Decay, decay.DecayLow, decay.DecayHigh) > 0;
}

PreparedDecay PrepareDecay(const MeasuredDecay& decay, bool pileUp) {
  PreparedDecay d;
  d.DecayLow = decay.DecayLow;
  d.ChannelWidth = decay.TimeCalibration;
  const double width = decay.BackgroundHigh - decay.BackgroundLow + 1;
  // The prompt undone of its own pile-up: a count n in a channel reached with the survival P
  // stands for n / P undistorted ones, with the Poisson variance n / P².
  const CountedPileUp promptPileUp =
      PileUpOfCounts(decay.Prompt, pileUp ? decay.PromptLampPulses : 0.0);
  const auto undonePrompt = [&](int c) { return decay.Prompt[c] / promptPileUp.Survival[c]; };
  double promptBackground = 0.0;
  for (int c = decay.BackgroundLow; c <= decay.BackgroundHigh; ++c)
    promptBackground += undonePrompt(c);
  promptBackground /= width;
  d.PromptBackgroundVariance = promptBackground / width;
  const CountedPileUp counted = PileUpOfCounts(decay.Decay, pileUp ? decay.LampPulses : 0.0);
  double background = 0.0;
  double backgroundVariance = 0.0;
  for (int c = decay.BackgroundLow; c <= decay.BackgroundHigh; ++c) {
    const double undone = decay.Decay[c] / counted.Survival[c];
    background += undone;
    backgroundVariance += undone / counted.Survival[c];
  }
  // A range without a count says the level is below one count over the range, not that it is
  // zero: half a count, so that the dark counts of the decay range are never impossible.
  d.Background = std::max(background, HalfCount) / width;
  d.BackgroundVariance = std::max(backgroundVariance, HalfCount) / (width * width);
  d.StartSurvival = counted.Survival[decay.DecayLow];
  d.LossPerCount = counted.LossPerCount;
  d.Lead = static_cast<std::size_t>(decay.DecayLow - decay.BackgroundHigh - 1);
  for (int c = decay.BackgroundHigh + 1; c <= decay.DecayHigh; ++c) {
    d.Prompt.push_back(undonePrompt(c) - promptBackground);
    d.PromptVariance.push_back(undonePrompt(c) / promptPileUp.Survival[c]);
  }
  for (int c = decay.DecayLow; c <= decay.DecayHigh; ++c) {
    const double n = decay.Decay[c];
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

RecordedSlopes DevianceSlopes(const PreparedDecay& d, double lifetimeNs, double amplitude,
                              double litAtNs) {
  std::vector<double> shape;
  Reconvolve(d, lifetimeNs, shape);
  std::vector<double> lit;
  Reconvolve(d, litAtNs, lit);
  const std::size_t size = shape.size();
  std::vector<double> undistorted(size);
  std::vector<double> survival(size);
  std::vector<double> expected(size);
  double reaching = d.StartSurvival;
  for (std::size_t j = 0; j < size; ++j) {
    undistorted[j] = amplitude * shape[j] + d.Background;
    survival[j] = reaching;
    expected[j] = std::max(undistorted[j] * reaching, LeastExpectation);
    reaching *= std::max(0.0, 1.0 - d.LossPerCount * undistorted[j]);
  }
  // Backwards: with L = c / N,
  //   dD/de_k = 2 ((1 − n_k/m_k) P_k − L / (1 − L e_k) × sum over j > k of (m_j − n_j)),
  //   dD/dPrompt_i = A × sum over k >= i of dD/de_k × q^(k − i),   dD/dB = sum of dD/de_k,
  // k over the decay range only: the channels before it carry the later slopes back.
  RecordedSlopes slopes;
  slopes.Prompt.resize(d.Prompt.size());
  const double q = std::exp(-d.ChannelWidth / lifetimeNs);
  double later = 0.0;
  double carried = 0.0;
  for (std::size_t k = size; k-- > 0;) {
    const double kept = 1.0 - d.LossPerCount * undistorted[k];
    // Where the expectation is held at its floor, it moves with nothing.
    const bool held = undistorted[k] * survival[k] < LeastExpectation;
    double slope = held ? 0.0 : 2.0 * (1.0 - d.Counts[k] / expected[k]) * survival[k];
    if (kept > 0.0) slope -= 2.0 * d.LossPerCount / kept * later;
    later += expected[k] - d.Counts[k];
    carried = (lit[k] > 0.0 ? slope : 0.0) + q * carried;
    slopes.Prompt[k + d.Lead] = amplitude * carried;
    slopes.Background += slope;
  }
  for (std::size_t i = d.Lead; i-- > 0;) {
    carried *= q;
    slopes.Prompt[i] = amplitude * carried;
  }
  return slopes;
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

std::vector<double> DevianceTerms(const PreparedDecay& d, double lifetimeNs, double amplitude) {
  std::vector<double> terms = ExpectedCounts(d, lifetimeNs, amplitude);
  for (std::size_t j = 0; j < terms.size(); ++j) {
    const double m = std::max(terms[j], LeastExpectation);
    const double n = d.Counts[j];
    terms[j] = 2.0 * (m - n + (n > 0.0 ? n * std::log(n / m) : 0.0));
  }
  return terms;
}
