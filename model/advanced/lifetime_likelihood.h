#pragma once

#include <optional>

#include "model/advanced/decay_likelihood.h"

// The lifetimes the likelihood can take, ns: those the analysis screen accepts as an estimate.
constexpr double ShortestFittedLifetime = 0.1;
constexpr double LongestFittedLifetime = 100.0;

// The maximum-likelihood lifetime of one decay, its standard error from the curvature of the
// deviance, σ = sqrt(2 / (d²D/dτ²)), and the amplitude and deviance there.
struct LifetimeFit {
  double LifetimeNs = 0.0;
  double SigmaNs = 0.0;
  double Amplitude = 0.0;
  double Deviance = 0.0;
};

// None when the decay cannot be fitted or its best lifetime lies at the ends of 0.1..100 ns.
std::optional<LifetimeFit> FitLifetime(const PreparedDecay& decay);
std::optional<LifetimeFit> FitLifetime(const MeasuredDecay& decay, bool pileUp);
