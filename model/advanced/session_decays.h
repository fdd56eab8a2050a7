#pragma once

#include <optional>
#include <vector>

#include "model/advanced/decay_likelihood.h"
#include "model/advanced/lifetime_likelihood.h"
#include "model/results/notebook_reading.h"
#include "session/session_record.h"

// A session's analysed measurements as the likelihood fits read them: the prompt and decay of
// the record with the ranges and calibration of the measurement's saved analysis; from the
// notebook, the temperature of the decay's counting and its lamp pulses.

// The sample's temperature while the decay of measurement m was counted (°C): the middle of the
// range the notebook recorded; none when it did not.
std::optional<double> DecayTemperatureC(const Notebook& notebook, int m);

// Measurement m (1..10) when its analysis is saved. Its lamp pulses are the notebook's lamp
// frequency × counting time for the decay (0 when not recorded: the model then sees no pile-up);
// its temperature is 0 when not recorded.
std::optional<MeasuredDecay> AnalysedDecay(const TSessionRecord& record, const Notebook& notebook,
                                           int m);

// The decays the global fit links: every analysed measurement whose temperature is recorded.
std::vector<MeasuredDecay> LinkedDecays(const TSessionRecord& record, const Notebook& notebook);

// One analysed measurement side by side: the student's saved analysis, the maximum-likelihood
// lifetime with and without the pile-up in the model, and the counting's conversions per pulse.
struct LifetimeComparison {
  int Measurement = 0;
  std::optional<double> TemperatureC;
  double SavedLifetimeNs = 0.0;
  double SavedChiSquared = 0.0;
  std::optional<LifetimeFit> WithPileUp;
  std::optional<LifetimeFit> WithoutPileUp;
  std::optional<double> ConversionsPerPulse;
};
std::vector<LifetimeComparison> CompareLifetimes(const TSessionRecord& record,
                                                 const Notebook& notebook);
