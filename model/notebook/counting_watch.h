#pragma once

#include <cstdint>
#include <optional>

#include "model/instrument/instrument_engine.h"

// What the measurement screen keeps while counting, for the notebook: how long the analyser
// counted, how many TAC conversions the lamp pulses gave (the pile-up figure) and the sample's
// actual temperature over the counting. It covers the ticks that counted into the histogram
// since it was last cleared, and is cleared with it: a fresh TCountingWatch{} is a cleared one.

// One 100 ms tick that counted.
struct TCountedTick {
  std::int64_t Conversions = 0;        // TAC conversions sorted into the analyser
  std::int64_t LampPulses = 0;         // pulses the lamp gave in the tick
  std::int32_t SampleTemperature = 0;  // hundredths of °C: where the sample stands
  std::int32_t TemperatureTarget = 0;  // hundredths of °C: where it was set to go
};

struct TCountingWatch {
  int CountedTicks = 0;
  std::int64_t Conversions = 0;
  std::int64_t LampPulses = 0;
  // The sample temperature (hundredths of °C) at the first and the last counted tick, its lowest
  // and highest, and the target of the last counted tick; meaningful once a tick counted.
  std::int32_t TemperatureStart = 0;
  std::int32_t TemperatureEnd = 0;
  std::int32_t TemperatureMin = 0;
  std::int32_t TemperatureMax = 0;
  std::int32_t TemperatureSet = 0;
};

// The tick the engine has just run, seen from the outside: none unless counting runs; the
// conversions are the tick's dark and light ones, the pulses the lamp frequency over 0.1 s
// while the lamp is on.
std::optional<TCountedTick> CountedTickOf(const TInstrument& instrument);

// Adds a counted tick to the watch.
void WatchTick(TCountingWatch& watch, const TCountedTick& tick);

// Seconds counted: 0.1 s per counted tick.
double CountedSeconds(const TCountingWatch& watch);

// Mean TAC conversions per lamp pulse while counting; none before any pulse.
std::optional<double> ConversionsPerPulse(const TCountingWatch& watch);
