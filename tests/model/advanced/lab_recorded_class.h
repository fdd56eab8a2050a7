#pragma once

#include <string>
#include <vector>

#include "model/advanced/decay_likelihood.h"

// A class's session recorded as its student works through the program: prompts and decays
// counted by the photon-counting engine, each saved through the lab session with the notebook
// line the measurement screen writes (so the temperatures and lamp pulses the fits see come from
// the notebook), then analysed and saved as the analysis screen does, with the calibration as
// the student typed it.

// Where the student starts the decay range, by eye on the prompt.
enum class RangeStart {
  BeforeRise,    // 30 channels before the prompt reaches a tenth of its peak
  AtTenPercent,  // where the prompt reaches a tenth of its peak
  AtPeak         // at the prompt's highest channel
};

struct ClassSession {
  float ActivationEnergy = 5.0f;   // kJ/mol, as the session holds it (1.0..10.0)
  float LifetimeAtMinTemp = 5.0f;  // ns at the session's lowest temperature, 20 °C
  std::vector<int> Temperatures;   // whole °C within the session's 20..60
  int DecayBandpass = 5;           // both windows of the decays: 4 or 5 (8 or 16 nm)
  int DecayTicks = 40;             // 0.1 s each
  int PromptFilter = 3;            // before the detector for the prompts, 1 ("None") .. 3
  int PromptTicks = 1200;
  std::string TypedCalibration = "0.01132";  // ns per channel, as typed on the analysis screen
  RangeStart Start = RangeStart::BeforeRise;
};

struct RecordedClass {
  std::vector<MeasuredDecay> Decays;  // as the global fit reads them from record and notebook
  // The notebook's mean TAC conversions per lamp pulse of the prompts and of the decays.
  double PromptConversions = 0.0;
  double DecayConversions = 0.0;
};

// Records the class as session "SOAK" in `folder` (an existing folder), then removes its files.
RecordedClass RecordThroughLabSession(const ClassSession& session, const std::string& folder);
