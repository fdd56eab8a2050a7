#pragma once

#include <string>
#include <vector>

#include "model/results/session_results.h"

// The results as text, the same on the screen and in the saved table: fixed decimals with "."
// whatever the locale; a value not recorded is an empty text.

// The table's column titles and one row's cells, in that order.
std::vector<std::string> ResultColumnTitles();
std::vector<std::string> ResultCells(const ResultRow& row);

// A row's notes, one sentence after another.
std::string ResultNotesText(const ResultRow& row);

// Beneath the plot: the activation energy with its uncertainty and the fitted lifetime at the
// session's lowest temperature, or what the fit still needs.
std::string FitSummaryText(const ArrheniusFit& fit);

// The plot in words, for a screen reader: each point (its measurement, temperature, 1000/T and
// ln(1/τ) ± σ, with the decimals of the plot's axes and one more for ln(1/τ)), then the fitted
// line's summary or what the fit still needs.
std::string ArrheniusPlotText(const ArrheniusFit& fit);

// The table and the fit as comma-separated text: a header row, a row per measurement, an empty
// line, then "quantity,value" and one line per fitted quantity. Lines end in a line feed.
std::string ResultsCsv(const SessionResults& results);
