#pragma once

#include <optional>
#include <vector>

#include "model/advanced/decay_likelihood.h"
#include "model/advanced/global_fit.h"
#include "model/advanced/lifetime_likelihood.h"
#include "model/results/notebook_reading.h"
#include "session/session_record.h"

// A session's analysed measurements as the likelihood fits read them: the prompt and decay of
// the record with the ranges and calibration of the measurement's saved analysis; from the
// notebook, the temperature of the decay's counting and each counting's lamp pulses.

// The sample's temperature while the decay of measurement m was counted (°C): the middle of the
// range the notebook recorded; none when it did not.
std::optional<double> DecayTemperatureC(const Notebook& notebook, int m);

// Where a counting's lamp pulses come from.
enum class PulseSource {
  Counted,             // its conversions over the conversions per pulse the engine counted
  FrequencyTimesTime,  // the lamp frequency at saving × the counted time: too many pulses where
                       // the lamp was off for part of the counting or its frequency changed
  Missing,             // neither recorded: the counting's pile-up cannot be modelled
};

struct CountingPulses {
  double Pulses = 0.0;
  PulseSource Source = PulseSource::Missing;
};

// The lamp pulses of a counting that recorded the histogram `counts`: the histogram's
// conversions over the notebook's conversions per pulse (the engine counts the pulses of the
// ticks with the lamp on, at each tick's frequency); where that is missing, frequency × time.
CountingPulses PulsesOfCounting(const std::optional<CountedCurve>& counting,
                                const Histogram& counts);

// Measurement m (1..10) when its analysis is saved, with the pulses of its prompt and decay
// (PulsesOfCounting; 0 where missing) and its temperature (0 when not recorded).
std::optional<MeasuredDecay> AnalysedDecay(const TSessionRecord& record, const Notebook& notebook,
                                           int m);

// What the global fit should say about a decay it links.
enum class LinkedNote {
  TemperatureMoved,           // kept, as on the results screen
  DecayPulsesFromFrequency,   // PulseSource::FrequencyTimesTime for the decay
  PromptPulsesFromFrequency,  // the same for the prompt
  DecayPileUpNotModelled,     // PulseSource::Missing for the decay
  PromptPileUpNotModelled,    // the same for the prompt
};

struct LinkedDecayNote {
  int Measurement = 0;
  LinkedNote Note = LinkedNote::TemperatureMoved;
};

// The decays the global fit links: the same analysed decays as the results screen's fit. A
// decay whose temperature is not recorded or whose prompt was counted with other timing
// (TimingDiffers of session_results.h) is left out with its reason.
struct LinkedSession {
  std::vector<MeasuredDecay> Decays;
  std::vector<LeftOutDecay> LeftOut;
  std::vector<LinkedDecayNote> Notes;  // of the decays linked, in measurement order
};
LinkedSession LinkedDecays(const TSessionRecord& record, const Notebook& notebook);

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
