// Whether the global fit's 95 % interval for Ea means what it says: simulated classes recorded
// by the photon-counting engine, each fitted with and without the pile-up in the model, and the
// share of classes whose interval holds the true Ea. Prints the figures for the guide.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "harness/engine_scenarios.h"
#include "model/advanced/global_fit.h"
#include "model/instrument/count_model.h"
#include "model/instrument/instrument_engine.h"

namespace {

constexpr int Classes = 1000;
constexpr int TicksPerSecond = 10;
constexpr int PromptTicks = 1200;  // 120 s: a prompt richer than its decay
constexpr int PromptFilter = 3;    // "ND 1.0" before the detector: some 1 % of the pulses convert
constexpr double PulsesPerKhzTick = 100.0;  // lamp pulses per kHz in a 0.1 s tick

// One class's session as its supervisor set it and its student measured it.
struct SimulatedClass {
  double Energy = 0.0;            // kJ/mol
  double Lifetime = 0.0;          // ns at the session's lowest temperature
  std::vector<int> Temperatures;  // whole °C within 20..60
  int Bandpass = 5;  // decay windows: 4 or 5 (8 or 16 nm), some 5 % or 12 % of pulses convert
  int Seconds = 0;   // counting time of each curve
};

SimulatedClass DrawClass(std::mt19937& draw) {
  SimulatedClass c;
  c.Energy = std::uniform_real_distribution<double>(4.0, 30.0)(draw);
  c.Lifetime = std::uniform_real_distribution<double>(3.0, 10.0)(draw);
  const int count = std::uniform_int_distribution<int>(3, 5)(draw);
  std::vector<int> all(41);
  for (int t = 0; t <= 40; ++t) all[t] = 20 + t;
  std::shuffle(all.begin(), all.end(), draw);
  c.Temperatures.assign(all.begin(), all.begin() + count);
  std::sort(c.Temperatures.begin(), c.Temperatures.end());
  c.Bandpass = std::uniform_int_distribution<int>(4, 5)(draw);
  c.Seconds = std::uniform_int_distribution<int>(2, 6)(draw);
  return c;
}

// The first channel at which the prompt reaches a tenth of its peak.
int PromptRise(const Histogram& prompt) {
  const std::int32_t peak = *std::max_element(prompt.begin(), prompt.end());
  int c = 1;
  while (c < ChannelCount && prompt[c] * 10 < peak) ++c;
  return c;
}

Histogram Count(TInstrument& instrument, bool prompt, int ticks) {
  ClearCounts(instrument.Acquisition);
  instrument.Acquisition.Acquiring = true;
  for (int tick = 0; tick < ticks; ++tick) EngineTick(instrument, prompt);
  return instrument.Acquisition.McaCounts;
}

// Each temperature's prompt (1 nm windows on the lamp's line and a neutral density filter, as a
// careful student keeps the prompt's own pile-up low: some 1.2 million counts) and decay, counted
// by the engine and given the student's ranges: the background well before the prompt, the decay
// from just before its rise, the true channel width.
std::vector<MeasuredDecay> Record(const SimulatedClass& c) {
  auto decay = std::make_unique<TInstrument>();
  TypicalDecay(decay->Settings, decay->Sample);
  decay->Settings.Excitation.Bandpass = decay->Settings.Emission.Bandpass = c.Bandpass;
  decay->Sample.SampleLifetime = static_cast<float>(c.Lifetime);
  decay->Sample.SampleActivationEnergy = static_cast<float>(c.Energy);
  auto prompt = std::make_unique<TInstrument>();
  prompt->Settings = decay->Settings;
  prompt->Settings.Emission.Wavelength = prompt->Settings.Emission.Target =
      prompt->Settings.Excitation.Wavelength;
  prompt->Settings.Excitation.Bandpass = prompt->Settings.Emission.Bandpass = 1;
  prompt->Settings.Emission.Filter = PromptFilter;
  prompt->Sample.SampleKind = SampleScatterer;
  const int ticks = c.Seconds * TicksPerSecond;
  const double width = BaseChannelWidth * TimeScaleOf(decay->Settings);

  std::vector<MeasuredDecay> decays;
  for (const int t : c.Temperatures) {
    decay->Settings.SampleTemperature = decay->Settings.TemperatureTarget = t * 100;
    MeasuredDecay d;
    d.Measurement = static_cast<int>(decays.size()) + 1;
    d.Prompt = Count(*prompt, true, PromptTicks);
    d.Decay = Count(*decay, false, ticks);
    const int rise = PromptRise(d.Prompt);
    d.BackgroundLow = std::max(rise - 400, 1);
    d.BackgroundHigh = std::max(rise - 100, 2);
    d.DecayLow = rise - 30;
    d.DecayHigh = std::min(rise + 3000, ChannelCount);
    d.TimeCalibration = width;
    d.TemperatureC = t;
    d.LampPulses = ticks * PulsesPerKhzTick * decay->Settings.LampFrequency;
    decays.push_back(d);
  }
  return decays;
}

struct Coverage {
  int Fitted = 0;
  int Covered = 0;
  double Pull = 0.0;  // sum of (fitted − true Ea) / standard error
  double Share() const { return Fitted > 0 ? static_cast<double>(Covered) / Fitted : 0.0; }
};

void Tally(const std::optional<GlobalFit>& fit, double energy, Coverage& coverage) {
  if (!fit || !fit->IntervalLow || !fit->IntervalHigh) return;
  ++coverage.Fitted;
  if (*fit->IntervalLow <= energy && energy <= *fit->IntervalHigh) ++coverage.Covered;
  coverage.Pull += (fit->ActivationEnergy - energy) / fit->ActivationEnergySigma;
}

TEST(GlobalFitSoakTest, NinetyFivePercentIntervalsCoverTheTrueEnergy) {
  std::mt19937 draw(20261213);
  Coverage withPileUp;
  Coverage withoutPileUp;
  double conversions = 0.0;
  int decays = 0;
  for (int k = 0; k < Classes; ++k) {
    const SimulatedClass c = DrawClass(draw);
    const std::vector<MeasuredDecay> recorded = Record(c);
    for (const MeasuredDecay& d : recorded) {
      double total = 0.0;
      for (const std::int32_t n : d.Decay) total += n;
      conversions += total / d.LampPulses;
      ++decays;
    }
    Tally(FitGlobally(recorded, true), c.Energy, withPileUp);
    Tally(FitGlobally(recorded, false), c.Energy, withoutPileUp);
  }
  std::printf("classes %d, decays %d, mean conversions per pulse %.4f\n", Classes, decays,
              conversions / decays);
  for (const auto& [name, coverage] : {std::pair{"pile-up in the model", withPileUp},
                                       std::pair{"pile-up left out", withoutPileUp}})
    std::printf("%s: %d of %d intervals hold the true Ea (%.1f %%), mean error %+.2f sigma\n", name,
                coverage.Covered, coverage.Fitted, 100.0 * coverage.Share(),
                coverage.Fitted > 0 ? coverage.Pull / coverage.Fitted : 0.0);
  EXPECT_EQ(withPileUp.Fitted, Classes);
  EXPECT_GE(withPileUp.Share(), 0.935);
  EXPECT_LE(withPileUp.Share(), 0.965);
}

}  // namespace
