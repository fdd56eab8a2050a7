#pragma once

#include <optional>

#include "model/advanced/decay_likelihood.h"
#include "model/advanced/goodness_of_fit.h"

// The lifetimes the likelihood can take, ns: those the analysis screen accepts as an estimate.
constexpr double ShortestFittedLifetime = 0.1;
constexpr double LongestFittedLifetime = 100.0;

// The maximum-likelihood lifetime of one decay, its standard error, and the amplitude there with
// the deviance beside the deviance expected at the fitted counts (goodness_of_fit.h). The decay's
// own counting noise gives the error of the deviance's curvature, σ_D = sqrt(2 / (d²D/dτ²)). The
// prompt and the background levels the model takes as recorded are counted too: their Poisson noise
// moves the lifetime by, to first order (the delta method), dτ/dx = −(∂²D/∂τ∂x) / (d²D/dτ²) for
// each such count x, and the standard error holds both,
//   σ² = σ_D² + sum over the prompt's channels of (dτ/dPrompt_i)² × Prompt_i
//        + (dτ/dbP)² × var(bP) + (dτ/dB)² × var(B).
struct LifetimeFit {
  double LifetimeNs = 0.0;
  double SigmaNs = 0.0;       // σ
  double DecaySigmaNs = 0.0;  // σ_D
  double Amplitude = 0.0;
  GoodnessOfFit Goodness;
};

// None when the decay cannot be fitted or its best lifetime lies at the ends of 0.1..100 ns.
std::optional<LifetimeFit> FitLifetime(const PreparedDecay& decay);
std::optional<LifetimeFit> FitLifetime(const MeasuredDecay& decay, bool pileUp);
