/*
 * Checks how entered values set targets in tenths of a nanometre or hundredths of a degree, and
 * how choosing a lamp caps the lamp frequency. Aiming only sets Target and Moving; the position
 * changes later, through the settings tick.
 */
#include "model/instrument/settings_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/instrument_catalogue.h"

// Aiming at 200 nm and 20 °C, where a fresh object already stands, starts no movement; 201 nm
// becomes target 2010 and 21 °C becomes target 2100, and these start one.
TEST(SettingsEntry, AnAimStartsAMovementOnlyAwayFromWhereTheSettingStands) {
  const struct {
    int nanometres;
    int tenths;
    int celsius;
    int hundredths;
    bool moving;
  } cases[] = {
      {200, 2000, 20, 2000, false}, {201, 2010, 21, 2100, true}, {800, 8000, 60, 6000, true}};
  for (const auto& c : cases) {
    TInstrumentSettings s;  // both monochromators at 200 nm, the sample at 20 °C
    AimMonochromator(s.Excitation, c.nanometres);
    AimMonochromator(s.Emission, c.nanometres);
    AimTemperature(s, c.celsius);
    EXPECT_EQ(s.Excitation.Target, c.tenths) << c.nanometres;
    EXPECT_EQ(s.Emission.Target, c.tenths) << c.nanometres;
    EXPECT_EQ(s.TemperatureTarget, c.hundredths) << c.celsius;
    EXPECT_EQ(s.Excitation.Moving, c.moving) << c.nanometres;
    EXPECT_EQ(s.Emission.Moving, c.moving) << c.nanometres;
    EXPECT_EQ(s.TemperatureMoving, c.moving) << c.celsius;
    EXPECT_EQ(s.Excitation.Wavelength, 2000);  // the tick moves it, not the aim
  }
}

// The target goes back to the current 2500, yet Moving stays true, so the arrival is reported
// through the normal tick.
TEST(SettingsEntry, AimingBackWhileMovingKeepsTheMovementToReachTheNewTarget) {
  TInstrumentSettings s;
  s.Excitation.Wavelength = 2500;
  s.Excitation.Target = 3000;
  s.Excitation.Moving = true;
  AimMonochromator(s.Excitation, 250);
  EXPECT_EQ(s.Excitation.Target, 2500);
  EXPECT_TRUE(s.Excitation.Moving);  // the next tick reports the arrival
}

// Each lamp is tried with frequencies 1, 1000 and 5000: a frequency above the lamp's maximum drops
// to that maximum, and a lower one is kept.
TEST(SettingsEntry, ASlowerLampLowersTheFrequencyToItsMaximum) {
  for (int lamp = 1; lamp <= LampCount(); ++lamp) {
    for (const int frequency : {1, 1000, 5000}) {
      TInstrumentSettings s;
      s.LampFrequency = frequency;
      SelectLamp(s, lamp);
      EXPECT_EQ(s.LampIndex, lamp);
      EXPECT_EQ(s.LampFrequency, std::min(frequency, LampMaxFrequency(lamp)))
          << LampName(lamp) << " " << frequency;
    }
  }
}
