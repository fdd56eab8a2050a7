/*
 * Checks the conversion between the session record's stored settings and TInstrumentSettings.
 * SettingsFromRecord yields settings at rest, with each target equal to its stored position;
 * WriteSettings stores positions, not targets; choices travel as 1-based integer codes.
 * RecordWithSettings moves every field away from its reset value, so a field dropped in either
 * direction shows up.
 */
#include "model/instrument/settings_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/same_bytes.h"

namespace {

// A record whose every instrument setting differs from the reset values.
std::unique_ptr<TSessionRecord> RecordWithSettings() {
  auto r = std::make_unique<TSessionRecord>();
  r->ExcitationWavelength = 3375;
  r->ExcitationBandpass = 4;
  r->ExcitationFilter = 2;
  r->ExcitationShutterOpen = true;
  r->EmissionWavelength = 4512;
  r->EmissionBandpass = 6;
  r->EmissionFilter = 5;
  r->EmissionShutterOpen = true;
  r->SampleTemperature = 4250;
  r->MinTemperature = 20.0f;
  r->MaxTemperature = 60.9f;
  r->TacRange = 3;
  r->RangeMultiplier = 2;
  r->DelaySide = 2;
  r->DelayLines[2] = r->DelayLines[6] = true;
  r->DetectorIndex = 3;
  r->DetectorOn = true;
  r->LampIndex = 7;
  r->LampFrequency = 4000;
  r->LampOn = true;
  r->RateMeterSource = 3;
  return r;
}

}  // namespace

// The codes convert into choices here: DelaySide 2 reads as Stop and rate meter source 3 reads as
// PmtStop.
TEST(SettingsRecord, ReadsTheSessionsSettingsAtRest) {
  const TInstrumentSettings s = SettingsFromRecord(*RecordWithSettings());
  EXPECT_EQ(s.Excitation.Wavelength, 3375);
  EXPECT_EQ(s.Excitation.Target, 3375);
  EXPECT_EQ(s.Emission.Target, 4512);
  EXPECT_EQ(s.TemperatureTarget, 4250);
  EXPECT_FALSE(s.Excitation.Moving || s.Emission.Moving || s.TemperatureMoving);
  EXPECT_EQ(s.TemperatureLow, 20);
  EXPECT_EQ(s.TemperatureHigh, 60);  // whole degrees, the fraction cut off
  EXPECT_EQ(s.DelaySide, TDelaySide::Stop);
  EXPECT_EQ(s.RateMeterSource, TRateMeterSource::PmtStop);
  EXPECT_TRUE(s.DelayLines[2] && s.DelayLines[6] && !s.DelayLines[1]);
  EXPECT_EQ(s.LampIndex, 7);
  EXPECT_EQ(s.LampFrequency, 4000);
}

// Min and max temperatures are copied over before writing, because the settings hold them only as
// whole degrees (60.9 becomes 60); every other byte must come back unchanged from the round trip.
TEST(SettingsRecord, WritingWhatWasReadGivesTheSameRecordBytes) {
  const auto original = RecordWithSettings();
  auto written = std::make_unique<TSessionRecord>();
  written->MinTemperature = original->MinTemperature;
  written->MaxTemperature = original->MaxTemperature;
  WriteSettings(SettingsFromRecord(*original), *written);
  EXPECT_TRUE(SameBytes(*written, *original));
}

// The targets 7000, 2000 and 5000 differ from the positions, and only the positions are stored. A
// fresh object writes code 1 for both choices, which is Start and Off.
TEST(SettingsRecord, StoresWhereTheSettingsStandNotWhereTheyMove) {
  TInstrumentSettings s;
  s.Excitation.Wavelength = 2500;
  s.Excitation.Target = 7000;
  s.Emission.Wavelength = 3000;
  s.Emission.Target = 2000;
  s.SampleTemperature = 2510;
  s.TemperatureTarget = 5000;
  auto r = std::make_unique<TSessionRecord>();
  WriteSettings(s, *r);
  EXPECT_EQ(r->ExcitationWavelength, 2500);
  EXPECT_EQ(r->EmissionWavelength, 3000);
  EXPECT_EQ(r->SampleTemperature, 2510);
  EXPECT_EQ(r->DelaySide, 1);
  EXPECT_EQ(r->RateMeterSource, 1);
}

// Delay sides are coded Start = 1 and Stop = 2, and rate meter sources Off through TacOut as 1 to
// 4; each CodeOf must invert its reading.
TEST(SettingsRecord, ChoicesConvertAtTheRecordBoundary) {
  const struct {
    std::int32_t code;
    TDelaySide side;
  } sides[] = {{1, TDelaySide::Start}, {2, TDelaySide::Stop}};
  for (const auto& c : sides) {
    EXPECT_EQ(DelaySideFromCode(c.code), c.side) << c.code;
    EXPECT_EQ(CodeOf(c.side), c.code);
  }
  const struct {
    std::int32_t code;
    TRateMeterSource source;
  } sources[] = {{1, TRateMeterSource::Off},
                 {2, TRateMeterSource::LampStart},
                 {3, TRateMeterSource::PmtStop},
                 {4, TRateMeterSource::TacOut}};
  for (const auto& c : sources) {
    EXPECT_EQ(RateMeterSourceFromCode(c.code), c.source) << c.code;
    EXPECT_EQ(CodeOf(c.source), c.code);
  }
  // A damaged code reads as the nearest choice.
  EXPECT_EQ(DelaySideFromCode(0), TDelaySide::Start);
  EXPECT_EQ(DelaySideFromCode(3), TDelaySide::Stop);
  EXPECT_EQ(RateMeterSourceFromCode(-7), TRateMeterSource::Off);
  EXPECT_EQ(RateMeterSourceFromCode(5), TRateMeterSource::TacOut);
}
