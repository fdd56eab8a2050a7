#include "model/advanced/lifetime_likelihood.h"

#include <cmath>

#include "model/advanced/bounded_search.h"

namespace {

constexpr int GridPoints = 40;          // over ln τ, before the fine search
constexpr double LogTolerance = 1e-9;   // in ln τ
constexpr double CurvatureStep = 1e-3;  // relative step in τ for the second difference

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
  fit.Deviance = there.Deviance;
  const double h = CurvatureStep * fit.LifetimeNs;
  const double curvature = (FitAtLifetime(decay, fit.LifetimeNs + h).Deviance - 2.0 * fit.Deviance +
                            FitAtLifetime(decay, fit.LifetimeNs - h).Deviance) /
                           (h * h);
  if (!(curvature > 0.0) || !std::isfinite(curvature)) return std::nullopt;
  fit.SigmaNs = std::sqrt(2.0 / curvature);
  return fit;
}

std::optional<LifetimeFit> FitLifetime(const MeasuredDecay& decay, bool pileUp) {
  if (!IsFittable(decay)) return std::nullopt;
  return FitLifetime(PrepareDecay(decay, pileUp));
}
