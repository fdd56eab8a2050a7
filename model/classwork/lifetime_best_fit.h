#pragma once

#include <optional>

#include "model/analysis/decay_analysis.h"

// The lifetime that fits a decay best with the analysis's own ranges and calibration: the one
// whose reconvolution (AnalyseDecay's fit) gives the least reduced chi-squared.
struct BestFit {
  float LifetimeNs = 0.0f;
  float ChiSquared = 0.0f;
};

// Searches 0.1..100 ns (the estimates the analysis accepts) from the working set's
// LifetimeEstimate (or, when it holds none, the automatic estimate, which is kept there) on the
// fit's chi-squared in double precision (ChiSquaredCurve, which the analysis screen's float sums
// match to their rounding): walked downhill in steps growing by the golden ratio until it
// rises, then Brent's method narrows the bracket to 0.001 % of the lifetime. None when the
// calibration is invalid.
std::optional<BestFit> FitBestLifetime(TDecayAnalysis& analysis);
