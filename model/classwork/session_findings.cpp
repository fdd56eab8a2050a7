/*
 * Reduces the results screen's computation to what marking needs. FindingsOf parses the notebook
 * and runs ComputeResults on the record. It then copies each measurement's temperature, notes and
 * two pass flags, and the Arrhenius points with either the fitted line and energy or the reason
 * there is no fit. ArrheniusX and LineThrough put temperatures and lifetimes on the fit's axes, so
 * a line through true lifetimes can be set beside the student's.
 */
#include "model/classwork/session_findings.h"

#include <algorithm>
#include <cmath>

#include "model/results/arrhenius_fit.h"
#include "model/results/notebook_reading.h"
#include "model/results/session_results.h"

SessionFindings FindingsOf(const TSessionRecord& record, std::string_view notebookText) {
  const Notebook notebook = ParseNotebook(notebookText, record.SessionReference.Utf8());
  const SessionResults results = ComputeResults(record, notebook);
  SessionFindings findings;
  for (const ResultRow& row : results.Rows) {
    // Rows outside 1..MeasurementCount are skipped, so the one-based array is never indexed out of
    // range.
    if (row.Measurement < 1 || row.Measurement > MeasurementCount) continue;
    MeasurementFindings& measurement = findings.Measurements[row.Measurement];
    measurement.TemperatureC = row.TemperatureC;
    for (const ResultNote note : row.Notes) measurement.Notes.push_back(NoteText(note));
    if (record.AnalysisSaved[row.Measurement] && !notebook.Measurements[row.Measurement].Analysis)
      measurement.Notes.emplace_back(AnalysisNotInNotebookNote);
    // A missing temperature fails as well as one that moved.
    measurement.TemperatureWaitedFor = row.TemperatureC && !row.TemperatureMoved;
    // Any pile-up note, or a prompt or decay without recorded settings, fails BelowPileUp.
    measurement.BelowPileUp = std::none_of(row.Notes.begin(), row.Notes.end(), [](ResultNote note) {
      return note == ResultNote::PromptPileUp || note == ResultNote::DecayPileUp ||
             note == ResultNote::PromptNotRecorded || note == ResultNote::DecayNotRecorded;
    });
  }
  const ArrheniusFit& fit = results.Fit;
  for (const ArrheniusPoint& point : fit.Points)
    findings.Fit.Points.emplace_back(point.InverseTemperature, point.LnRate);
  if (fit.Fitted) {
    findings.Fit.Line = ArrheniusLine{fit.Slope, fit.Intercept};
    findings.Fit.ActivationEnergy = fit.ActivationEnergy;
  } else {
    findings.Fit.Missing = fit.Missing;
  }
  return findings;
}

double ArrheniusX(double temperatureC) {
  return 1000.0 / (temperatureC + ZeroCelsius);
}

std::optional<ArrheniusLine> LineThrough(double lowC, double lowLifetimeNs, double highC,
                                         double highLifetimeNs) {
  constexpr double NanosecondsPerSecond = 1e9;
  // The comparisons are negated so that NaN inputs also give none.
  if (!(highC - lowC >= 1.0) || !(lowLifetimeNs > 0) || !(highLifetimeNs > 0)) return std::nullopt;
  const double x1 = ArrheniusX(lowC);
  const double x2 = ArrheniusX(highC);
  // y is ln(1/τ) with τ in seconds, taken as 1e9/τ(ns): a lifetime of 2 ns gives ln(5e8) ≈ 20.03.
  const double y1 = std::log(NanosecondsPerSecond / lowLifetimeNs);
  const double y2 = std::log(NanosecondsPerSecond / highLifetimeNs);
  const double slope = (y2 - y1) / (x2 - x1);
  return ArrheniusLine{slope, y1 - slope * x1};
}
