#include "model/analysis/lifetime_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "model/analysis/analysis_ranges.h"
#include "model/text/typed_numbers.h"

namespace {

constexpr double LowestCalibration = 0.01;  // ns per channel
constexpr double HighestCalibration = 5.0;
constexpr double CalibrationTolerance = 0.0099999;  // admits the float nearest 0.01
constexpr double ShortestLifetime = 0.1;            // ns
constexpr double LongestLifetime = 100.0;
constexpr double OneMinusInverseE = 0.632120558;

int PeakChannel(const TDecayAnalysis& a) {
  int peak = 1;
  std::int32_t highest = 0;
  for (int c = a.DecayLow; c <= a.DecayHigh; ++c) {
    if (a.Decay[c] > highest) {
      peak = c;
      highest = a.Decay[c];
    }
  }
  return peak;
}

// The local arrays of one analysis; only the decay range is used.
struct FitArrays {
  Curve Model{};
  Curve Weight{};
};

// Each prompt channel i of the decay range starts an exponential at full height in its own
// channel: model[j] += v, v *= q for j = i, i + 1, ... Channels after DecayHigh are never
// read, so the filter stops there. The prompt channels are taken 32 at a time, side by
// side: their multiplications are independent of each other, and each model channel
// still adds its terms in rising i, so the sums are bit for bit those of one channel at a time.
void Reconvolve(const TDecayAnalysis& a, float promptBackground, float q, Curve& model) {
  constexpr int Block = 32;
  for (int first = a.DecayLow; first <= a.DecayHigh; first += Block) {
    const int count = std::min(Block, a.DecayHigh - first + 1);
    float v[Block] = {};
    for (int k = 0; k < count; ++k)
      v[k] = static_cast<float>(a.Prompt[first + k] - double{promptBackground});
    int j = first;
    for (; j <= a.DecayHigh; ++j) {  // the block's channels: only those started so far
      const int started = j - first + 1;
      if (started >= count) break;
      for (int k = 0; k < started; ++k) {
        model[j] += v[k];
        v[k] *= q;
      }
    }
    for (; j <= a.DecayHigh; ++j) {  // past the block: all of its channels
      float sum = model[j];
      if (count == Block) {
        for (float& term : v) {
          sum += term;
          term *= q;
        }
      } else {
        for (int k = 0; k < count; ++k) {
          sum += v[k];
          v[k] *= q;
        }
      }
      model[j] = sum;
    }
  }
}

// The mean counts of the background range, as the fit subtracts them.
float BackgroundMean(const TDecayAnalysis& a, const Histogram& counts) {
  const double n = a.BackgroundHigh - a.BackgroundLow + 1;
  return static_cast<float>(RangeSum(counts, a.BackgroundLow, a.BackgroundHigh) / n);
}

// Poisson weight 1/y of a channel's count; an empty channel weighs 1.
float ChannelWeight(std::int32_t count) {
  const auto y = static_cast<float>(count);
  return y >= 1.0f ? static_cast<float>(1.0 / y) : 1.0f;
}

float Amplitude(const TDecayAnalysis& a, const Curve& model, float decayBackground) {
  float modelSum = 0.0f;
  float dataSum = 0.0f;
  for (int c = a.DecayLow; c <= a.DecayHigh; ++c) {
    modelSum += model[c];
    dataSum =
        static_cast<float>(double{dataSum} + static_cast<float>(a.Decay[c]) - decayBackground);
  }
  // A corrected prompt that cancels over the range leaves the amplitude undefined.
  return modelSum == 0.0f ? 0.0f : dataSum / modelSum;
}

// Writes Fit and Residuals over the decay range; returns the sum of weighted squared residuals.
float WriteFit(TDecayAnalysis& a, const FitArrays& arrays, float scale, float decayBackground) {
  float chi = 0.0f;
  for (int c = a.DecayLow; c <= a.DecayHigh; ++c) {
    a.Fit[c] = static_cast<float>(double{scale} * arrays.Model[c] + decayBackground);
    const auto r = static_cast<float>(a.Decay[c] - double{a.Fit[c]});
    a.Residuals[c] = static_cast<float>(std::sqrt(double{arrays.Weight[c]}) * r);
    chi = static_cast<float>(double{r} * r * arrays.Weight[c] + chi);
  }
  return chi;
}

}  // namespace

void AcceptTimeCalibration(TDecayAnalysis& analysis, std::string_view text) {
  analysis.TimeCalibration = ReadRealWithin(text, LowestCalibration, HighestCalibration);
}

void AcceptLifetimeEstimate(TDecayAnalysis& analysis, std::string_view text) {
  analysis.LifetimeEstimate = ReadRealWithin(text, ShortestLifetime, LongestLifetime);
}

bool IsValidCalibration(float timeCalibration) {
  return timeCalibration >= CalibrationTolerance && timeCalibration <= HighestCalibration;
}

bool IsValidEstimate(float lifetimeEstimate) {
  return lifetimeEstimate >= ShortestLifetime && lifetimeEstimate <= LongestLifetime;
}

FitFailure EstimateLifetime(TDecayAnalysis& a) {
  if (!IsValidCalibration(a.TimeCalibration)) return InvalidCalibrationMessage;
  const int peak = PeakChannel(a);
  const std::int64_t total = RangeSum(a.Decay, peak, a.DecayHigh);
  const auto threshold =
      static_cast<std::int64_t>(static_cast<float>(static_cast<double>(total) * OneMinusInverseE));
  int end = peak;
  std::int64_t running = 0;
  for (int c = peak; c <= a.DecayHigh && running + a.Decay[c] < threshold; ++c) {
    running += a.Decay[c];
    end = c;
  }
  const auto estimate = static_cast<float>((end - peak) * double{a.TimeCalibration});
  a.LifetimeEstimate = HeldWithin(estimate, ShortestLifetime, LongestLifetime);
  return std::nullopt;
}

FitFailure AnalyseDecay(TDecayAnalysis& a) {
  if (!IsValidCalibration(a.TimeCalibration)) return InvalidCalibrationMessage;
  if (!IsValidEstimate(a.LifetimeEstimate)) return InvalidEstimateMessage;

  const float promptBackground = BackgroundMean(a, a.Prompt);
  const float decayBackground = BackgroundMean(a, a.Decay);

  auto arrays = std::make_unique<FitArrays>();
  for (int c = a.DecayLow; c <= a.DecayHigh; ++c) arrays->Weight[c] = ChannelWeight(a.Decay[c]);
  const auto q =
      static_cast<float>(std::exp(-double{a.TimeCalibration} / double{a.LifetimeEstimate}));
  Reconvolve(a, promptBackground, q, arrays->Model);

  float chi = WriteFit(a, *arrays, Amplitude(a, arrays->Model, decayBackground), decayBackground);
  if (!std::isfinite(chi)) chi = WriteFit(a, *arrays, 0.0f, decayBackground);
  a.ChiSquared = static_cast<float>(double{chi} / (a.DecayHigh - a.DecayLow));
  return std::nullopt;
}

ChiSquaredCurve::ChiSquaredCurve(const TDecayAnalysis& a)
    : timeCalibration_(a.TimeCalibration), degrees_(a.DecayHigh - a.DecayLow) {
  const double promptBackground = BackgroundMean(a, a.Prompt);
  const double decayBackground = BackgroundMean(a, a.Decay);
  for (int c = a.DecayLow; c <= a.DecayHigh; ++c) {
    prompt_.push_back(a.Prompt[c] - promptBackground);
    decay_.push_back(a.Decay[c] - decayBackground);
    weight_.push_back(ChannelWeight(a.Decay[c]));
    decaySum_ += decay_.back();
  }
}

double ChiSquaredCurve::operator()(double lifetimeNs) const {
  const double q = std::exp(-timeCalibration_ / lifetimeNs);
  std::vector<double> model(prompt_.size());
  double running = 0.0;
  double modelSum = 0.0;
  for (std::size_t j = 0; j < prompt_.size(); ++j) {
    running = running * q + prompt_[j];
    model[j] = running;
    modelSum += running;
  }
  // As AnalyseDecay: no amplitude where the model cancels, the background alone where the fit
  // would overflow.
  double chi = Sum(modelSum == 0.0 ? 0.0 : decaySum_ / modelSum, model);
  if (!std::isfinite(chi)) chi = Sum(0.0, model);
  const double reduced = chi / degrees_;
  return std::isfinite(reduced) ? reduced : std::numeric_limits<double>::infinity();
}

double ChiSquaredCurve::Sum(double scale, const std::vector<double>& model) const {
  double chi = 0.0;
  for (std::size_t j = 0; j < model.size(); ++j) {
    const double r = decay_[j] - scale * model[j];
    chi += weight_[j] * r * r;
  }
  return chi;
}
