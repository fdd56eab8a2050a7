#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/advanced/global_fit.h"
#include "model/advanced/session_decays.h"
#include "model/results/arrhenius_fit.h"

// The advanced analysis as text, the same on the screen and for a screen reader: fixed decimals
// with "." whatever the locale; a value not found is an empty text.

// The comparison table's column titles and one row's cells, in that order: measurement,
// temperature, the saved lifetime and chi-squared, the maximum-likelihood lifetime ± its
// standard error with the pile-up in the model and without, the conversions per pulse.
std::vector<std::string> ComparisonColumnTitles();
std::vector<std::string> ComparisonCells(const LifetimeComparison& row);

// What the global fit found: Ea ± its standard error, the 95 % profile-likelihood interval (a
// side without an end said in words) and the lifetime at the lowest temperature; or, when it
// cannot fit, what it needs.
std::string GlobalFitText(const std::optional<GlobalFit>& fit);

// The linked decays' plot in words: each decay's measurement, temperature, counts over its range
// and highest count, and the lifetime the law gives it; or why there is no fit to draw.
std::string LinkedDecaysPlotText(const std::optional<GlobalFit>& fit,
                                 const std::vector<MeasuredDecay>& decays);

// The Arrhenius plot of the linked lifetimes in words: the global fit's result, each linked
// point (LinkedArrheniusPoints), then the two-step line's summary or what it still needs.
std::string LinkedArrheniusPlotText(const std::optional<GlobalFit>& fit,
                                    const ArrheniusFit& twoStep);
