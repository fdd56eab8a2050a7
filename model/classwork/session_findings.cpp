#include "model/classwork/session_findings.h"

// SEAM: the results screen's computations (the notebook read forgivingly, the notes of each
// measurement, the Arrhenius fit) are not part of this build yet. Until they are, a session
// has nothing recorded beyond its record: no temperatures, no notes and no fit.

SessionFindings FindingsOf(const TSessionRecord& /*record*/, std::string_view /*notebookText*/) {
  SessionFindings findings;
  findings.Fit.Missing = "The results of the notebook are not available in this build.";
  return findings;
}

std::optional<ArrheniusLine> LineThrough(double /*lowC*/, double /*lowLifetimeNs*/,
                                         double /*highC*/, double /*highLifetimeNs*/) {
  return std::nullopt;
}
