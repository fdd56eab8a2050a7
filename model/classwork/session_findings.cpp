#include "model/classwork/session_findings.h"

#include <cmath>

// SEAM: the results screen's computations (the notebook read forgivingly, the notes of each
// measurement, the Arrhenius fit) are not part of this build yet. Until they are, a session
// has nothing recorded beyond its record: no temperatures, no notes and no fit.
// LineThrough stays: it is the geometry of the plot's axes.

SessionFindings FindingsOf(const TSessionRecord& /*record*/, std::string_view /*notebookText*/) {
  SessionFindings findings;
  findings.Fit.Missing = "The results of the notebook are not available in this build.";
  return findings;
}

double ArrheniusX(double temperatureC) {
  constexpr double KelvinAtZeroCelsius = 273.15;
  return 1000.0 / (temperatureC + KelvinAtZeroCelsius);
}

std::optional<ArrheniusLine> LineThrough(double lowC, double lowLifetimeNs, double highC,
                                         double highLifetimeNs) {
  constexpr double NanosecondsPerSecond = 1e9;
  if (!(highC - lowC >= 1.0) || !(lowLifetimeNs > 0) || !(highLifetimeNs > 0)) return std::nullopt;
  const double x1 = ArrheniusX(lowC);
  const double x2 = ArrheniusX(highC);
  const double y1 = std::log(NanosecondsPerSecond / lowLifetimeNs);
  const double y2 = std::log(NanosecondsPerSecond / highLifetimeNs);
  const double slope = (y2 - y1) / (x2 - x1);
  return ArrheniusLine{slope, y1 - slope * x1};
}
