/*
 * Tests that BringIntoRange brings a damaged TSessionRecord back within the ranges its catalogue
 * limits allow, while leaving a valid record unchanged byte for byte. It also checks that
 * LoadSession applies the same repair to a file read from disk. Each case starts from ValidRecord,
 * damages some fields, repairs with the installed limits and checks the repaired fields. A last
 * test passes larger limits to show that entry numbers are held to the catalogue sizes given, not
 * to fixed bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include "catalogue/catalogue_limits.h"
#include "catalogue/fluorophore_catalogue.h"
#include "catalogue/glassware.h"
#include "catalogue/instrument_catalogue.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "session/session_repair.h"
#include "support/created_session.h"
#include "support/same_bytes.h"
#include "support/scratch_folder.h"

namespace {

// Written into float fields to check that non-finite values are replaced. A NaN compares unequal
// even to itself, so each check looks at the repaired value instead.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A valid session as the program creates and uses it.
std::unique_ptr<TSessionRecord> ValidRecord() {
  auto record = std::make_unique<TSessionRecord>();
  FillCreatedSession(*record, "VALID");
  // Several fields sit at the largest values the damage cases below clamp to (absorption 2,
  // measurement 10, lamp 8, frequency 5000). A repair that moved a valid edge value would fail the
  // bit-for-bit test.
  record->SolventAbsorption[250] = 2.0f;
  record->CurrentMeasurement = 10;
  record->LampIndex = 8;
  record->LampFrequency = 5000;
  record->ExcitationWavelength = 8000;
  // Analysis bounds are in increasing order, background low to decay high, which the repair keeps.
  record->AnaBackgroundLow[10] = 4093;
  record->AnaBackgroundHigh[10] = 4094;
  record->AnaDecayLow[10] = 4095;
  record->AnaDecayHigh[10] = 4096;
  // The largest 32-bit count is kept as it is; among counts, only negative ones are changed.
  record->PromptCounts[1][1] = std::numeric_limits<std::int32_t>::max();
  // A negative residual is valid and kept, unlike a negative count or concentration.
  record->AnaResiduals[3][7] = -4.5f;
  record->PromptRecorded[2].Byte = 7;  // any non-zero byte reads as true, and stays as it is
  return record;
}

TEST(SessionRepair, ValuesInRangeAreKeptBitForBit) {
  const auto valid = ValidRecord();
  // The repair runs on a copy, so the untouched original is what the result is compared against.
  auto repaired = std::make_unique<TSessionRecord>(*valid);
  BringIntoRange(*repaired, InstalledCatalogueLimits());
  EXPECT_TRUE(SameBytes(*repaired, *valid));
}

// One damage applied to a valid record, and the check that the repair undid it; what labels a
// failing case.
struct RepairCase {
  const char* what;
  std::function<void(TSessionRecord&)> damage;
  std::function<bool(const TSessionRecord&)> repaired;
};

TEST(SessionRepair, DamagedValuesAreBroughtIntoRange) {
  const RepairCase cases[] = {
      {"measurement 0", [](auto& r) { r.CurrentMeasurement = 0; },
       [](auto& r) { return r.CurrentMeasurement == 1; }},
      {"measurement 99", [](auto& r) { r.CurrentMeasurement = 99; },
       [](auto& r) { return r.CurrentMeasurement == 10; }},
      {"system 3", [](auto& r) { r.SystemNumber = 3; },
       [](auto& r) { return r.SystemNumber == 2; }},
      {"lamp 9", [](auto& r) { r.LampIndex = 9; }, [](auto& r) { return r.LampIndex == 8; }},
      {"lamp -5", [](auto& r) { r.LampIndex = -5; }, [](auto& r) { return r.LampIndex == 1; }},
      {"bandpass 7", [](auto& r) { r.EmissionBandpass = 7; },
       [](auto& r) { return r.EmissionBandpass == 6; }},
      {"filter 0", [](auto& r) { r.ExcitationFilter = 0; },
       [](auto& r) { return r.ExcitationFilter == 1; }},
      {"detector 4", [](auto& r) { r.DetectorIndex = 4; },
       [](auto& r) { return r.DetectorIndex == 3; }},
      {"TAC range, multiplier, side, rate meter",
       [](auto& r) {
         // Each selector is one past its largest choice, or zero where choices start at one, and
         // is set back to the nearest end: 4, 0, 3 and 5 become 3, 1, 2 and 4.
         r.TacRange = 4;
         r.RangeMultiplier = 0;
         r.DelaySide = 3;
         r.RateMeterSource = 5;
       },
       [](auto& r) {
         return r.TacRange == 3 && r.RangeMultiplier == 1 && r.DelaySide == 2 &&
                r.RateMeterSource == 4;
       }},
      {"frequency 0", [](auto& r) { r.LampFrequency = 0; },
       [](auto& r) { return r.LampFrequency == 1; }},
      {"wavelength between whole nm", [](auto& r) { r.EmissionWavelength = 3456; },
       [](auto& r) { return r.EmissionWavelength == 3460; }},
      {"wavelength below 200 nm", [](auto& r) { r.ExcitationWavelength = -1; },
       [](auto& r) { return r.ExcitationWavelength == 2000; }},
      {"flask and aliquot choices",
       [](auto& r) {
         // Flask and aliquot indexes count from zero, so -1 becomes 0, while 5 and 100 are both
         // cut to 4.
         r.StockFlaskIndex = 5;
         r.AliquotIndex = -1;
         r.DilutionFlaskIndex = 100;
       },
       [](auto& r) {
         return r.StockFlaskIndex == 4 && r.AliquotIndex == 0 && r.DilutionFlaskIndex == 4;
       }},
      {"text length byte 200", [](auto& r) { r.StudentNames.Length = 200; },
       [](auto& r) { return r.StudentNames.Length == 32; }},
      {"analysis ranges out of order",
       [](auto& r) {
         r.AnaBackgroundLow[4] = 10;
         r.AnaBackgroundHigh[4] = 5;
       },
       [](auto& r) {
         // An out-of-order range is not fixed on its own: all four bounds of that measurement are
         // reset to 1, 2, 3 and 4.
         return r.AnaBackgroundLow[4] == 1 && r.AnaBackgroundHigh[4] == 2 &&
                r.AnaDecayLow[4] == 3 && r.AnaDecayHigh[4] == 4;
       }},
      {"analysis range beyond the last channel", [](auto& r) { r.LastDecayHigh = 5000; },
       [](auto& r) { return r.LastDecayLow == 3 && r.LastDecayHigh == 4; }},
      {"NaN and infinite parameters",
       [](auto& r) {
         // NaN and infinity become 50. A minimum temperature above the maximum raises the maximum
         // to meet it, so 80 and 30 become 80 and 80.
         r.MolecularWeight = NaN;
         r.LifetimeAtMinTemp = Infinity;
         r.MinTemperature = 80.0f;
         r.MaxTemperature = 30.0f;
       },
       [](auto& r) {
         return r.MolecularWeight == 50.0f && r.LifetimeAtMinTemp == 50.0f &&
                r.MinTemperature == 80.0f && r.MaxTemperature == 80.0f;
       }},
      {"damaged spectra",
       [](auto& r) {
         // Spectrum values are held to their range: solvent absorption 7 becomes 2, solute
         // absorption -1 becomes 0, and a NaN in the fluorescence spectrum becomes 0.
         r.SolventAbsorption[300] = 7.0f;
         r.SoluteAbsorption[300] = -1.0f;
         r.FluorescenceSpectrum[300] = NaN;
       },
       [](auto& r) {
         return r.SolventAbsorption[300] == 2.0f && r.SoluteAbsorption[300] == 0.0f &&
                r.FluorescenceSpectrum[300] == 0.0f;
       }},
      {"negative counts and concentration",
       [](auto& r) {
         r.DecayCounts[5][5] = -3;
         r.SampleConcentration = -1e-7f;
       },
       [](auto& r) { return r.DecayCounts[5][5] == 0 && r.SampleConcentration == 0.0f; }},
      {"non-finite analysis values",
       [](auto& r) {
         // Non-finite analysis results of either sign become 0, not a range end.
         r.AnaChiSquared[2] = NaN;
         r.AnaFittedCurve[2][100] = Infinity;
         r.LastTimeCalibration = -Infinity;
       },
       [](auto& r) {
         return r.AnaChiSquared[2] == 0.0f && r.AnaFittedCurve[2][100] == 0.0f &&
                r.LastTimeCalibration == 0.0f;
       }},
  };
  for (const auto& c : cases) {
    // A fresh valid record for each case, so one case's damage never carries into the next check.
    auto record = ValidRecord();
    c.damage(*record);
    BringIntoRange(*record, InstalledCatalogueLimits());
    EXPECT_TRUE(c.repaired(*record)) << c.what;
  }
}

TEST(SessionRepair, LoadingADamagedFileRepairsIt) {
  ScratchFolder folder;
  auto record = ValidRecord();
  record->CurrentMeasurement = 0;
  record->LampIndex = 9;
  // The damaged record is written as the raw bytes of the struct under the session's name, which
  // LoadSession must read and repair with the installed limits.
  std::ofstream("Sessions/VALID.qlx", std::ios::binary)
      .write(reinterpret_cast<const char*>(record.get()), sizeof(TSessionRecord));
  auto loaded = std::make_unique<TSessionRecord>();
  ASSERT_TRUE(LoadSession(WorkingSessionFolder, *loaded, "VALID", InstalledCatalogueLimits()));
  // The reference comes back unchanged, while measurement 0 and lamp 9 come back as 1 and 8, the
  // same clamps BringIntoRange makes.
  EXPECT_EQ(loaded->SessionReference.Text(), "VALID");
  EXPECT_EQ(loaded->CurrentMeasurement, 1);
  EXPECT_EQ(loaded->LampIndex, 8);
}

}  // namespace

namespace {

// Entry numbers follow the catalogues they index: a catalogue that grows keeps the new entries a
// saved file chose, and the installed catalogues hold every number to their last entry.
TEST(SessionRepair, EntryNumbersAreHeldToTheCatalogueSizes) {
  // Entry numbers and a frequency above what the installed catalogues hold. The record is built
  // afresh on each call, so the record under test and the record it is compared with start from
  // the same bytes.
  const auto pointingPastTheEnd = [] {
    auto record = ValidRecord();
    record->SystemNumber = 3;
    record->LampIndex = 9;
    record->LampFrequency = 6000;
    record->ExcitationFilter = 6;
    record->EmissionFilter = 6;
    record->DetectorIndex = 4;
    record->StockFlaskIndex = 5;
    record->DilutionFlaskIndex = 5;
    record->AliquotIndex = 8;
    return record;
  };

  // Limits large enough for every one of those numbers, so the repair leaves the record exactly as
  // built.
  const CatalogueLimits larger{3, 9, 1, 6000, 6, 4, 6, 9};
  auto kept = pointingPastTheEnd();
  BringIntoRange(*kept, larger);
  EXPECT_TRUE(SameBytes(*kept, *pointingPastTheEnd()));

  auto held = pointingPastTheEnd();
  BringIntoRange(*held, InstalledCatalogueLimits());
  // With the installed limits, one-based numbers go to the count of their catalogue, and the
  // zero-based flask and aliquot indexes go to one below it.
  EXPECT_EQ(held->SystemNumber, SystemCount());
  EXPECT_EQ(held->LampIndex, LampCount());
  EXPECT_EQ(held->LampFrequency, 5000);  // the fastest lamp's top frequency
  EXPECT_EQ(held->ExcitationFilter, FilterCount());
  EXPECT_EQ(held->EmissionFilter, FilterCount());
  EXPECT_EQ(held->DetectorIndex, DetectorCount());
  EXPECT_EQ(held->StockFlaskIndex, FlaskCount() - 1);
  EXPECT_EQ(held->DilutionFlaskIndex, FlaskCount() - 1);
  EXPECT_EQ(held->AliquotIndex, AliquotCount() - 1);
}

}  // namespace
