#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/indexed_array.h"
#include "session/session_record.h"

// What the results screen finds in a session, taken over from its computation (model/results):
// the sample temperature while each decay was counted, its plain-word notes, and the Arrhenius
// fit of the student's lifetimes (ln(1/τ) against 1000/T).

// A saved analysis the notebook does not record: told, never counted against the student.
constexpr const char* AnalysisNotInNotebookNote =
    "Analysis saved in the session file but not in the notebook (as after a crash between a save "
    "and its notebook line).";

struct MeasurementFindings {
  std::optional<double> TemperatureC;  // the sample's while the decay was counted
  // The results screen's notes, in its words, and AnalysisNotInNotebookNote where it applies.
  std::vector<std::string> Notes;
  // The temperature recorded and steady while the decay was counted (no note that it moved).
  bool TemperatureWaitedFor = false;
  // Prompt and decay counted with their settings recorded and no pile-up note.
  bool BelowPileUp = false;
};

// A straight line y = Intercept + Slope x of ln(1/τ) (τ in s) against x = 1000/T (T in K).
struct ArrheniusLine {
  double Slope = 0.0;
  double Intercept = 0.0;
};

struct ArrheniusFindings {
  std::vector<std::pair<double, double>> Points;  // (x, y) of the fitted lifetimes
  std::optional<ArrheniusLine> Line;              // when fitted
  std::optional<double> ActivationEnergy;         // kJ/mol, when fitted
  std::string Missing;                            // what the fit still needs, when not fitted
};

struct SessionFindings {
  OneBased<MeasurementFindings, MeasurementCount> Measurements{};
  ArrheniusFindings Fit;
};

// The results screen's findings for the record and the text of its notebook (empty when it
// has none).
SessionFindings FindingsOf(const TSessionRecord& record, std::string_view notebookText);

// x = 1000/T of a temperature in degrees Celsius, T in kelvin as the fit takes it.
double ArrheniusX(double temperatureC);

// The line through two lifetimes (ns) at two temperatures (degrees Celsius), on the axes of the
// fit; none when the temperatures lie less than 1 degree apart or a lifetime is not positive.
std::optional<ArrheniusLine> LineThrough(double lowC, double lowLifetimeNs, double highC,
                                         double highLifetimeNs);
