#pragma once

#include <optional>

#include "session/session_record.h"

// The statistical uncertainty of a fitted one-exponential lifetime (Köllner and Wolfrum, Chem.
// Phys. Lett. 200 (1992) 199): σ_τ = τ F / √N for N counts of the decay in a window of width T
// split into k equal channels.

// F for the window T (ns) of k channels and the lifetime τ (ns), from the Fisher information of
// the binned exponential truncated to [0, T], with p_i the probability of channel i:
//   F = 1 / (τ √(Σ_i (∂p_i/∂τ)² / p_i)).
// F tends to 1/√(1 − r² e^r / (e^r − 1)²), r = T/τ, for many channels, to 1 for T ≫ τ, and
// grows without bound as the window or the channels get too few to tell the slope: infinity for
// one channel. NaN unless T and τ are positive and k is at least 1.
double LifetimeUncertaintyFactor(double windowNs, double lifetimeNs, int channels);

// σ_τ (ns) for the lifetime τ (ns) fitted over k channels of the calibration (ns per channel)
// to N decay counts above the background; none when any of them is not positive or σ_τ is not
// finite.
std::optional<double> LifetimeSigmaNs(double lifetimeNs, double calibrationNs, int channels,
                                      double decayCounts);

// N for the saved analysis of a measurement: the counts of the decay over its decay range less
// the background, the mean count of the background range in each channel.
double DecayCountsAboveBackground(const TSessionRecord& record, int measurement);
