/*
 * Checks how a counting watch accumulates counted ticks and how a tick is taken from the
 * instrument. The first tick fixes the start temperature, and each later tick updates the end,
 * minimum, maximum and set temperatures. The summed conversions and lamp pulses give the counted
 * seconds and the conversions per pulse. Resetting the watch to a default value starts everything
 * again. `CountedTickOf` gives a tick only while acquiring, and it gives zero pulses when the lamp
 * is dark.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "model/instrument/instrument_engine.h"
#include "model/notebook/counting_watch.h"

namespace {

// Ticks at 1000 kHz: 100000 lamp pulses each.
TCountedTick TickAt(std::int32_t hundredths, std::int64_t conversions) {
  // Each tick counts as 0.1 s in the expectations below, so four ticks give 0.4 s.
  return {.Conversions = conversions,
          .LampPulses = 100000,
          .SampleTemperature = hundredths,
          .TemperatureTarget = 2500};
}

TEST(CountingWatch, KeepsTheTemperatureSpanTheTimeAndTheConversionsOfTheCountedTicks) {
  TCountingWatch watch;
  EXPECT_EQ(CountedSeconds(watch), 0.0);
  // With no ticks there are no pulses, so no ratio is reported.
  EXPECT_FALSE(ConversionsPerPulse(watch).has_value());

  const std::pair<std::int32_t, std::int64_t> ticks[] = {
      {2000, 1000}, {2003, 3000}, {1998, 2000}, {2001, 4000}};
  for (const auto& [hundredths, conversions] : ticks)
    WatchTick(watch, TickAt(hundredths, conversions));
  EXPECT_EQ(watch.TemperatureStart, 2000);
  EXPECT_EQ(watch.TemperatureEnd, 2001);
  EXPECT_EQ(watch.TemperatureMin, 1998);
  EXPECT_EQ(watch.TemperatureMax, 2003);
  EXPECT_EQ(watch.TemperatureSet, 2500);
  EXPECT_DOUBLE_EQ(CountedSeconds(watch), 0.4);
  ASSERT_TRUE(ConversionsPerPulse(watch).has_value());
  // The conversions are 1000 + 3000 + 2000 + 4000 = 10000, over 4 × 100000 = 400000 pulses.
  EXPECT_DOUBLE_EQ(*ConversionsPerPulse(watch), 10000.0 / 400000.0);

  // Cleared with its histogram: the next counted tick starts everything afresh.
  watch = TCountingWatch{};
  // A single tick after the reset sets the start, minimum, maximum and end to 2100, so the
  // extremes are seeded from the first tick and not compared with zeros.
  WatchTick(watch, TickAt(2100, 50));
  EXPECT_EQ(watch.TemperatureStart, 2100);
  EXPECT_EQ(watch.TemperatureMin, 2100);
  EXPECT_EQ(watch.TemperatureMax, 2100);
  EXPECT_EQ(watch.TemperatureEnd, 2100);
  EXPECT_DOUBLE_EQ(CountedSeconds(watch), 0.1);
  EXPECT_DOUBLE_EQ(*ConversionsPerPulse(watch), 50.0 / 100000.0);
}

TEST(CountingWatch, SeesOnlyTicksThatCountedAndThePulsesOfALitLamp) {
  auto instrument = std::make_unique<TInstrument>();
  instrument->Settings.LampOn = true;
  instrument->Settings.LampFrequency = 250;  // kHz: 25000 pulses in 0.1 s
  instrument->Settings.SampleTemperature = 4012;
  instrument->Settings.TemperatureTarget = 4500;
  instrument->Acquisition.Carries.DarkEvents = 3;
  instrument->Acquisition.Carries.SignalEvents = 400;

  // A fresh instrument is not acquiring, so even a lit lamp with events gives no tick.
  EXPECT_FALSE(CountedTickOf(*instrument).has_value());  // counting stopped

  instrument->Acquisition.Acquiring = true;
  std::optional<TCountedTick> tick = CountedTickOf(*instrument);
  ASSERT_TRUE(tick.has_value());
  // The dark events are counted with the signal events: 3 + 400.
  EXPECT_EQ(tick->Conversions, 403);
  EXPECT_EQ(tick->LampPulses, 25000);
  EXPECT_EQ(tick->SampleTemperature, 4012);  // where the sample is, not where it is going
  EXPECT_EQ(tick->TemperatureTarget, 4500);

  // With the lamp off, a tick is still produced while acquiring, but it carries no pulses.
  instrument->Settings.LampOn = false;
  tick = CountedTickOf(*instrument);
  ASSERT_TRUE(tick.has_value());
  EXPECT_EQ(tick->LampPulses, 0);
}

}  // namespace
