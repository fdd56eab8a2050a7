#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/classwork/global_energy.h"
#include "model/classwork/session_findings.h"
#include "model/classwork/student_score.h"
#include "session/session_record.h"

// The marks of one analysed measurement. Lifetimes in ns, temperatures in degrees Celsius.
struct MeasurementMarks {
  int Measurement = 0;
  std::optional<double> TemperatureC;  // while the decay was counted (from the notebook)
  double StudentLifetimeNs = 0.0;
  double StudentChiSquared = 0.0;
  // The least chi-squared of the student's data with the student's ranges and calibration.
  std::optional<double> BestFitLifetimeNs;
  std::optional<double> BestChiSquared;
  std::optional<double> TrueLifetimeNs;  // at TemperatureC, from the session's parameters
  std::vector<std::string> Notes;        // the results screen's notes
  bool TemperatureWaitedFor = false;     // as the findings tell (session_findings.h)
  bool BelowPileUp = false;
};

// The marks of one student's session. Texts are UTF-8.
struct StudentMarks {
  std::string Reference;
  std::string Name;
  bool SamplePrepared = false;
  int Prompts = 0;  // measurements with a recorded prompt
  int Decays = 0;
  int Analyses = 0;
  std::vector<MeasurementMarks> Measurements;  // the analysed ones, in order
  ArrheniusFindings Fit;                       // from the student's lifetimes
  std::optional<ArrheniusLine> TrueLine;       // of the session's true lifetimes
  double TrueActivationEnergy = 0.0;           // kJ/mol
  double MinTemperatureC = 0.0;                // the session's range
  double MaxTemperatureC = 0.0;
  std::optional<StudentScore> Score;   // by the rubric, once scored (rubric_scoring.h)
  std::optional<GlobalEnergy> Global;  // when the marking asked for the global fit
  // Where the session file's true values differ from the class key's, by field, or the key
  // lacks the session (truth_check.h); the marks take the key's.
  std::vector<std::string> TruthFlags;
};

// (value − reference) / reference; none when either is missing or the reference is 0.
std::optional<double> RelativeDifference(std::optional<double> value,
                                         std::optional<double> reference);

// Marks the session: the record is the student's (its current measurement is used as the
// analysis's working pointer and changed), the text that of its notebook (empty when none); with
// the global fit of its decays when asked for.
StudentMarks MarkStudent(TSessionRecord& record, std::string_view notebookText,
                         bool globalFit = false);
