/*
 * Samples each engine tick that counted and adds it to a TCountingWatch. CountedTickOf turns the
 * instrument's state into a tick, and WatchTick folds it into the running totals and temperature
 * extremes. CountedSeconds and ConversionsPerPulse derive their figures from those totals alone.
 */
#include "model/notebook/counting_watch.h"

#include <algorithm>

namespace {

constexpr double TicksPerSecond = 10.0;
// This is the number of pulses per kHz in one tick: for example, a lamp at 40 kHz gives 4000
// pulses a tick.
constexpr std::int64_t PulsesPerKilohertzTick = 100;  // 1 kHz for 0.1 s

}  // namespace

std::optional<TCountedTick> CountedTickOf(const TInstrument& instrument) {
  if (!instrument.Acquisition.Acquiring) return std::nullopt;
  const TInstrumentSettings& s = instrument.Settings;
  const TConversionCarries& carries = instrument.Acquisition.Carries;
  // The dark count is widened to 64 bits before the sum, so the two counts add without overflowing
  // int.
  return TCountedTick{.Conversions = std::int64_t{carries.DarkEvents} + carries.SignalEvents,
                      .LampPulses = s.LampOn ? s.LampFrequency * PulsesPerKilohertzTick : 0,
                      .SampleTemperature = s.SampleTemperature,
                      .TemperatureTarget = s.TemperatureTarget};
}

void WatchTick(TCountingWatch& watch, const TCountedTick& tick) {
  const std::int32_t t = tick.SampleTemperature;
  // The first tick seeds start, min and max, so the zeros of a cleared watch never count as
  // temperatures.
  if (watch.CountedTicks == 0) {
    watch.TemperatureStart = watch.TemperatureMin = watch.TemperatureMax = t;
  }
  watch.TemperatureMin = std::min(watch.TemperatureMin, t);
  watch.TemperatureMax = std::max(watch.TemperatureMax, t);
  watch.TemperatureEnd = t;
  watch.TemperatureSet = tick.TemperatureTarget;
  watch.Conversions += tick.Conversions;
  watch.LampPulses += tick.LampPulses;
  ++watch.CountedTicks;
}

double CountedSeconds(const TCountingWatch& watch) {
  // For example, 25 counted ticks give 2.5 s.
  return watch.CountedTicks / TicksPerSecond;
}

std::optional<double> ConversionsPerPulse(const TCountingWatch& watch) {
  // This also gives none when the lamp stayed off for every counted tick, since no pulses were
  // added.
  if (watch.LampPulses <= 0) return std::nullopt;
  return static_cast<double>(watch.Conversions) / static_cast<double>(watch.LampPulses);
}
