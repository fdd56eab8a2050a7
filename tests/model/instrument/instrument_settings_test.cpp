/*
 * Checks the instrument settings model: the values a fresh settings object starts with, how
 * AdvanceSettings steps the monochromators and the sample temperature toward their targets one
 * tick at a time and reports movement and arrival, the time scale from TAC range and multiplier,
 * the wavelength window a monochromator passes, and how PrepareSample turns a session record into
 * sample state. Wavelengths are held in tenths of a nanometre and temperatures in hundredths of a
 * degree, so 2000 means 200 nm or 20 °C.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/instrument/instrument_settings.h"

TEST(InstrumentSettings, StartAtTheInitialValues) {
  const TInstrumentSettings s;
  EXPECT_EQ(s.Excitation.Wavelength, 2000);
  EXPECT_EQ(s.Emission.Target, 2000);
  EXPECT_EQ(s.SampleTemperature, 2000);
  EXPECT_EQ(s.TemperatureLow, 20);
  EXPECT_EQ(s.TemperatureHigh, 20);
  EXPECT_EQ(s.LampFrequency, 1000);
  EXPECT_EQ(s.LampIndex, 1);
  EXPECT_EQ(s.DetectorIndex, 1);
  EXPECT_EQ(s.RateMeterSource, TRateMeterSource::Off);
  EXPECT_FALSE(s.Excitation.Moving || s.Emission.Moving || s.TemperatureMoving);
  EXPECT_FALSE(s.LampOn || s.DetectorOn || s.Excitation.ShutterOpen || s.Emission.ShutterOpen);
}

// Excitation needs two 10-tenth steps to reach 2020, while emission (3000 to 2990) and temperature
// (2000 to 1999) each arrive on the first tick, which also clears their Moving flags.
TEST(AdvanceSettings, MovesEachSettingOneStepAndReportsArrival) {
  TInstrumentSettings s;
  s.Excitation.Target = 2020;
  s.Excitation.Moving = true;
  s.Emission.Wavelength = 3000;
  s.Emission.Target = 2990;
  s.Emission.Moving = true;
  s.TemperatureTarget = 1999;
  s.TemperatureMoving = true;

  TSettingsProgress first = AdvanceSettings(s);
  EXPECT_EQ(s.Excitation.Wavelength, 2010);
  EXPECT_TRUE(first.Excitation.Moved);
  EXPECT_FALSE(first.Excitation.Arrived);
  EXPECT_EQ(s.Emission.Wavelength, 2990);
  EXPECT_TRUE(first.Emission.Arrived);
  EXPECT_FALSE(s.Emission.Moving);
  EXPECT_EQ(s.SampleTemperature, 1999);
  EXPECT_TRUE(first.Temperature.Arrived);

  TSettingsProgress second = AdvanceSettings(s);
  EXPECT_EQ(s.Excitation.Wavelength, 2020);
  EXPECT_TRUE(second.Excitation.Arrived);
  EXPECT_FALSE(second.Emission.Moved);
  EXPECT_FALSE(second.Temperature.Moved);

  // Once arrived, a setting is no longer moving, so a further tick neither moves it nor reports
  // it.
  TSettingsProgress third = AdvanceSettings(s);
  EXPECT_FALSE(third.Excitation.Moved);
  EXPECT_EQ(s.Excitation.Wavelength, 2020);
}

// At 10 tenths per tick, 2000 to 8000 takes 600 ticks; the loop stops when Moving clears, so an
// arrival reported a tick early or late shows as 599 or 601.
TEST(AdvanceSettings, CrossesTheWholeRangeInSixHundredTicks) {
  TInstrumentSettings s;
  s.Excitation.Target = 8000;
  s.Excitation.Moving = true;
  int ticks = 0;
  while (s.Excitation.Moving) {
    AdvanceSettings(s);
    ++ticks;
  }
  EXPECT_EQ(ticks, 600);
  EXPECT_EQ(s.Excitation.Wavelength, 8000);
}

// Ranges 1, 2 and 3 give factors 1, 2 and 4, and multipliers 1, 2 and 3 give ×1, ×10 and ×100; for
// example, range 3 with multiplier 2 gives 4 × 10 = 40.
TEST(TimeScaleOf, IsRangeTimesMultiplier) {
  const int expected[3][3] = {{1, 10, 100}, {2, 20, 200}, {4, 40, 400}};
  TInstrumentSettings s;
  for (int range = 1; range <= 3; ++range) {
    for (int multiplier = 1; multiplier <= 3; ++multiplier) {
      s.TacRange = range;
      s.RangeMultiplier = multiplier;
      EXPECT_EQ(TimeScaleOf(s), expected[range - 1][multiplier - 1]);
    }
  }
}

// The wavelength is cut to whole nanometres (3105 gives 310), and each bandpass step doubles the
// width: 1, 2, 4, 8, 16 and 32 nm. At 200 and 800 nm the 32 nm window is clipped to the range, for
// example 185..216 becomes 200..216.
TEST(MonochromatorWindow, SpansTheBandpassAroundTheWholeNanometre) {
  struct Case {
    int wavelength, bandpass, low, high;
  } cases[] = {
      {3105, 1, 310, 310}, {3100, 2, 310, 311}, {3100, 3, 309, 312}, {3100, 4, 307, 314},
      {3100, 5, 303, 318}, {3100, 6, 295, 326}, {2000, 6, 200, 216}, {8000, 6, 785, 800},
  };
  for (const Case& c : cases) {
    const TWavelengthWindow window = MonochromatorWindow(c.wavelength, c.bandpass);
    EXPECT_EQ(window.Low, c.low) << c.wavelength << " nm/10, bandpass " << c.bandpass;
    EXPECT_EQ(window.High, c.high) << c.wavelength << " nm/10, bandpass " << c.bandpass;
  }
}

// A prompt always loads a scatterer, so the record's lifetime of 5 ns does not reach the sample.
TEST(PrepareSample, LoadsAScattererForAPrompt) {
  auto record = std::make_unique<TSessionRecord>();
  record->LifetimeAtMinTemp = 5.0f;
  TSampleState sample;
  PrepareSample(*record, true, sample);
  EXPECT_EQ(sample.SampleKind, SampleScatterer);
  EXPECT_EQ(sample.SampleLifetime, 0.0f);
}

// ε C is 20000 × 1e-5 = 0.2 at 300 nm. At 400 nm the solvent's 2.0 leaves no excitation, and at
// 500 nm both absorptions are zero. Emission, lifetime and activation energy are taken from the
// record unchanged.
TEST(PrepareSample, AbsorbsInTheMiddleOfThePathBehindTheSolvent) {
  auto record = std::make_unique<TSessionRecord>();
  record->SampleConcentration = 1e-5f;
  record->SoluteAbsorption[300] = 20000.0f;  // ε C = 0.2
  record->SolventAbsorption[300] = 0.4f;
  record->SoluteAbsorption[400] = 20000.0f;
  record->SolventAbsorption[400] = 2.0f;  // opaque
  record->FluorescenceSpectrum[450] = 0.25f;
  record->LifetimeAtMinTemp = 4.0f;
  record->ActivationEnergy = 12.0f;
  TSampleState sample;
  PrepareSample(*record, false, sample);
  EXPECT_EQ(sample.SampleKind, SampleFluorescent);
  const double expected = std::exp(-0.2) * (std::exp(-0.09) - std::exp(-0.11));
  EXPECT_NEAR(sample.SampleExcitation[300], expected, 1e-6);
  EXPECT_EQ(sample.SampleExcitation[400], 0.0f);
  EXPECT_EQ(sample.SampleExcitation[500], 0.0f);  // nothing absorbs there
  EXPECT_EQ(sample.SampleEmission[450], 0.25f);
  EXPECT_EQ(sample.SampleLifetime, 4.0f);
  EXPECT_EQ(sample.SampleActivationEnergy, 12.0f);
}
