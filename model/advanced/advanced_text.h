#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/advanced/global_fit.h"
#include "model/advanced/goodness_of_fit.h"
#include "model/advanced/session_decays.h"
#include "model/results/arrhenius_fit.h"

// The advanced analysis as text, the same on the screen and for a screen reader: fixed decimals
// with "." whatever the locale; a value not found is an empty text.

// The comparison table's column titles and one row's cells, in that order: measurement,
// temperature, the saved lifetime and chi-squared, the maximum-likelihood lifetime ± its
// standard error with the pile-up in the model and without, that fit's deviance beside its
// expectation, the conversions per pulse. A lifetime whose deviance is far above its
// expectation (IsFar) has its standard error also as scaled by the deviance.
std::vector<std::string> ComparisonColumnTitles();
std::vector<std::string> ComparisonCells(const LifetimeComparison& row);

// "deviance 1650.2, expected 1632.5 ± 57.1": D beside E[D] ± sqrt(Var[D]).
std::string GoodnessText(const GoodnessOfFit& fit);

// What the global fit found: Ea ± its standard error, the 95 % profile-likelihood interval (a
// side without an end said in words) and the lifetime at the lowest temperature.
std::string GlobalFitText(const GlobalFit& fit);
// The same, or why there is no fit ("Cannot fit: ..." naming the cause).
std::string GlobalFitText(const GlobalFitOutcome& outcome);
std::string FailureText(GlobalFitFailure failure);

// Why a decay took no part: "Measurement 3 left out: ...".
std::string LeftOutText(const LeftOutDecay& decay);
// What is noted of a linked decay: "Measurement 2: ...".
std::string LinkedNoteText(const LinkedDecayNote& note);

// Beneath the global fit, one sentence after another: the global deviance beside its
// expectation and, when far, what that means with Ea's standard error scaled by the deviance;
// each fitted decay's deviance, and for one far above its expectation what that means; a
// restart from a lower deviance found along the profile; the decays left out with their
// reasons; the notes on the linked decays (those on pile-up only with the pile-up in the model).
std::string FitReportText(const GlobalFitOutcome& outcome, const LinkedSession& linked,
                          bool pileUp);

// The linked decays' plot in words: each decay's measurement, temperature, counts over its range
// and highest count, and the lifetime the law gives it; or why there is no fit to draw.
std::string LinkedDecaysPlotText(const GlobalFitOutcome& outcome,
                                 const std::vector<MeasuredDecay>& decays);

// The Arrhenius plot of the linked lifetimes in words: the global fit's result, each linked
// point (LinkedArrheniusPoints), then the two-step line's summary or what it still needs.
std::string LinkedArrheniusPlotText(const GlobalFitOutcome& outcome, const ArrheniusFit& twoStep);
