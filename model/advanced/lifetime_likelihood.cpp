#include "model/advanced/lifetime_likelihood.h"

#include <algorithm>
#include <cmath>

#include "model/advanced/bounded_search.h"

namespace {

constexpr int GridPoints = 40;          // over ln τ, before the fine search
constexpr double LogTolerance = 1e-9;   // in ln τ
constexpr double CurvatureStep = 1e-3;  // relative step in τ for the second difference

// The variance (ns²) the recorded prompt and background levels add to the lifetime, from the
// deviance's slopes along its least over the amplitude at the lifetimes above and below, `step`
// either side, and its curvature there.
double RecordedNoiseVariance(const PreparedDecay& decay, const RecordedSlopes& above,
                             const RecordedSlopes& below, double step, double curvature) {
  // dτ/dx = −(∂²D/∂τ∂x) / (d²D/dτ²), the cross term by central differences.
  const auto moved = [&](double slopeAbove, double slopeBelow) {
    return -(slopeAbove - slopeBelow) / (2.0 * step) / curvature;
  };
  double variance = 0.0;
  double promptLevel = 0.0;  // dτ/dbP: bP is taken from every channel
  for (std::size_t i = 0; i < decay.Prompt.size(); ++i) {
    const double slope = moved(above.Prompt[i], below.Prompt[i]);
    variance += slope * slope * decay.PromptVariance[i];
    promptLevel -= slope;
  }
  const double background = moved(above.Background, below.Background);
  return variance + promptLevel * promptLevel * decay.PromptBackgroundVariance +
         background * background * decay.BackgroundVariance;
}

}  // namespace

std::optional<LifetimeFit> FitLifetime(const PreparedDecay& decay) {
  const auto deviance = [&decay](double logLifetime) {
    return FitAtLifetime(decay, std::exp(logLifetime)).Deviance;
  };
  const double lowest = std::log(ShortestFittedLifetime);
  const double highest = std::log(LongestFittedLifetime);
  const double step = (highest - lowest) / (GridPoints - 1);
  int best = 0;
  double bestDeviance = INFINITY;
  for (int k = 0; k < GridPoints; ++k) {
    const double value = deviance(lowest + k * step);
    if (value < bestDeviance) {
      best = k;
      bestDeviance = value;
    }
  }
  if (!std::isfinite(bestDeviance) || best == 0 || best == GridPoints - 1) return std::nullopt;
  const double logLifetime =
      LeastOf(deviance, lowest + (best - 1) * step, lowest + (best + 1) * step, LogTolerance);

  LifetimeFit fit;
  fit.LifetimeNs = std::exp(logLifetime);
  const AmplitudeFit there = FitAtLifetime(decay, fit.LifetimeNs);
  fit.Amplitude = there.Amplitude;
  fit.Goodness = GoodnessOf(there.Deviance, ExpectedCounts(decay, fit.LifetimeNs, there.Amplitude));
  const double h = CurvatureStep * fit.LifetimeNs;
  const AmplitudeFit above = FitAtLifetime(decay, fit.LifetimeNs + h);
  const AmplitudeFit below = FitAtLifetime(decay, fit.LifetimeNs - h);
  const double curvature = (above.Deviance - 2.0 * there.Deviance + below.Deviance) / (h * h);
  if (!(curvature > 0.0) || !std::isfinite(curvature)) return std::nullopt;
  fit.DecaySigmaNs = std::sqrt(2.0 / curvature);
  const double recorded = RecordedNoiseVariance(
      decay, DevianceSlopes(decay, fit.LifetimeNs + h, above.Amplitude, fit.LifetimeNs),
      DevianceSlopes(decay, fit.LifetimeNs - h, below.Amplitude, fit.LifetimeNs), h, curvature);
  fit.SigmaNs = std::sqrt(fit.DecaySigmaNs * fit.DecaySigmaNs + recorded);
  return fit;
}

std::optional<LifetimeFit> FitLifetime(const MeasuredDecay& decay, bool pileUp) {
  if (!IsFittable(decay)) return std::nullopt;
  return FitLifetime(PrepareDecay(decay, pileUp));
}
