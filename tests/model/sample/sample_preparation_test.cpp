/*
 * Tests the arithmetic beneath sample preparation: the doubling flow rate, the flasks' fill
 * limits, the aliquot volumes, the random growth each tick adds, the one-unit threshold, and the
 * one-decimal texts. It also checks the starting spectra readouts and the concentration that
 * StorePreparation writes into a session record. AddTick draws from the shared generator of
 * model/common/random.h, so every test that ticks seeds it first to make the drawn factors
 * repeatable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/common/random.h"
#include "model/sample/sample_preparation.h"
#include "session/session_record.h"

TEST(SamplePreparation, AddStartsAt0Point1AndDoublesUntilStopped) {
  float rate = 0.0f;
  for (float expected : {0.1f, 0.2f, 0.4f, 0.8f, 1.6f}) {
    rate = SpedUpRate(rate);
    EXPECT_FLOAT_EQ(rate, expected);
  }
  EXPECT_FLOAT_EQ(SpedUpRate(0.0099f), 0.1f);  // below 0.01 counts as standing
  EXPECT_FLOAT_EQ(SpedUpRate(0.01f), 0.02f);
}

// The limits imply flasks of 5, 10, 25, 50 and 100 ml, each allowed 120 %, which gives 6 to 120
// ml. An index outside 0..4 falls back to the 6 ml of the smallest flask.
TEST(SamplePreparation, FillLimitsAre120PercentOfTheFlaskWith6MlForAnUnknownFlask) {
  const struct {
    int index;
    float limit;
  } cases[] = {{0, 6.0f}, {1, 12.0f}, {2, 30.0f}, {3, 60.0f}, {4, 120.0f}, {-1, 6.0f}, {5, 6.0f}};
  for (const auto& c : cases) EXPECT_EQ(FlaskFillLimit(c.index), c.limit) << c.index;
}

// Index n gives (n + 1) × 25 µl expressed in litres, from 25e-6 to 200e-6 for 0..7; any other
// index gives 0.
TEST(SamplePreparation, AliquotsRunFrom25To200MicrolitresAndNothingElse) {
  for (int index = 0; index < 8; ++index)
    EXPECT_DOUBLE_EQ(AliquotVolume(index), 25e-6 * (index + 1)) << index;
  EXPECT_EQ(AliquotVolume(-1), 0.0);
  EXPECT_EQ(AliquotVolume(8), 0.0);
}

// Each tick adds the current step's rate times a random factor from 1 to 1.5, so a weight rate of
// 0.4 adds 0.4 to 0.6 mg. The small margins allow for float rounding.
TEST(SamplePreparation, EachTickAddsOneToOneAndAHalfTimesTheRateOfTheCurrentStep) {
  SeedRandom(7);
  TSamplePreparation prep;
  prep.WeightRate = 0.4f;
  prep.StockRate = 0.8f;  // other steps' rates do not count
  for (int tick = 0; tick < 200; ++tick) {
    const float before = prep.CurrentWeight;
    AddTick(prep);
    EXPECT_GE(prep.CurrentWeight - before, 0.4f * 0.9999f);
    EXPECT_LE(prep.CurrentWeight - before, 0.6f * 1.0001f);
  }
  // StockRate was set too, yet only the weight of the default step grew.
  EXPECT_EQ(prep.CurrentStockVolume, 0.0f);
  EXPECT_EQ(prep.CurrentDilutionVolume, 0.0f);
}

// A tick at the spectra, where nothing flows, must still use up exactly one draw. After reseeding,
// skipping one draw gives the value that followed the tick.
TEST(SamplePreparation, EveryTickDrawsOneRandomNumberEvenWhenNothingFlows) {
  SeedRandom(11);
  TSamplePreparation spectra;
  spectra.PrepStep = TPrepStep::Spectra;
  AddTick(spectra);
  const double next = RandomUniform();
  SeedRandom(11);
  RandomUniform();
  EXPECT_EQ(RandomUniform(), next);
}

// 999.9 plus at least 0.8 would pass 1000, so the tick holds the weight at exactly 1000.0.
TEST(SamplePreparation, TheBalanceStopsAt1000Mg) {
  SeedRandom(3);
  TSamplePreparation prep;
  prep.CurrentWeight = 999.9f;
  prep.WeightRate = 0.8f;
  AddTick(prep);
  EXPECT_EQ(prep.CurrentWeight, 1000.0f);
  EXPECT_EQ(WeightText(prep.CurrentWeight), "Weight = 1000.0");
}

// The limit comes from the flask selected at the moment of each tick. Switching from the 100 ml
// flask to the 5 ml flask pulls a volume above 50 ml back to the 6 ml limit.
TEST(SamplePreparation, TheFlaskNowSelectedLimitsTheVolumeOnEveryTick) {
  SeedRandom(5);
  TSamplePreparation prep;
  prep.PrepStep = TPrepStep::StockSolution;
  prep.StockRate = 0.1f;
  prep.CurrentStockVolume = 50.0f;  // filling the 100 ml flask
  prep.StockFlaskIndex = 4;
  AddTick(prep);
  EXPECT_GT(prep.CurrentStockVolume, 50.0f);
  prep.StockFlaskIndex = 0;  // switched to the 5 ml flask
  AddTick(prep);
  EXPECT_EQ(VolumeText(prep.CurrentStockVolume), "Volume = 6.0");

  prep.PrepStep = TPrepStep::Dilution;
  prep.DilutionRate = 12.8f;
  prep.CurrentDilutionVolume = 5.9f;
  prep.StockFlaskIndex = 4;
  prep.DilutionFlaskIndex = 1;
  AddTick(prep);  // the dilution flask's limit, not the stock flask's
  // 5.9 plus at least 12.8 passes 12, the 120 % of the 10 ml dilution flask.
  EXPECT_EQ(prep.CurrentDilutionVolume, 12.0f);
}

// The comparison has no tolerance, so 0.99999 is still too little.
TEST(SamplePreparation, ExactlyOneUnitIsEnough) {
  EXPECT_FALSE(IsEnough(0.9f));
  EXPECT_FALSE(IsEnough(0.99999f));
  EXPECT_TRUE(IsEnough(1.0f));
}

TEST(SamplePreparation, QuantitiesShowWithOneRoundedDecimal) {
  EXPECT_EQ(WeightText(0.0f), "Weight = 0.0");
  EXPECT_EQ(WeightText(12.34f), "Weight = 12.3");
  EXPECT_EQ(VolumeText(0.96f), "Volume = 1.0");
  EXPECT_EQ(VolumeText(120.0f), "Volume = 120.0");
  // Halves of the decimal shown go up, also where the float lies just below it.
  EXPECT_EQ(WeightText(12.25f), "Weight = 12.3");
  EXPECT_EQ(VolumeText(0.45f), "Volume = 0.5");
}

TEST(SampleSpectraReadouts, StartAt200WithZeros) {
  const SpectraReadoutTexts texts = ReadoutTexts(TSamplePreparation{});
  EXPECT_EQ(texts.Wavelength, "Wavelength (nm) : 200");
  EXPECT_EQ(texts.Solvent, "Solvent absorption : 0.00");
  EXPECT_EQ(texts.Solute, "Solute absorption : 0.00");
  EXPECT_EQ(texts.Fluorescence, "Fluorescence : 0.00");
}

// 10.0 mg of a polymer with 1 % fluorophore (300 g/mol) in 10.0 ml; an aliquot of it made up
// to 10.0 ml: 100 ul give 1e-4 × 10 × 1000 / (10 × 300 × 10) × 1 / 100 = 3.33e-7 mol/L, and
// 200 ul twice that.
TEST(SamplePreparation, StoresThePreparationAndItsConcentration) {
  // Aliquot indexes 3 and 7 are 100 and 200 µl, so the second expected concentration is twice the
  // first.
  const struct {
    int aliquotIndex;
    double expected;
  } cases[] = {{3, 1.0 / 3.0e6}, {7, 2.0 / 3.0e6}};
  for (const auto& c : cases) {
    auto session = std::make_unique<TSessionRecord>();
    session->MolecularWeight = 300.0f;
    session->FluorophorePercent = 1.0f;
    TSamplePreparation prep;
    prep.CurrentWeight = 10.0f;
    prep.CurrentStockVolume = 10.0f;
    prep.CurrentDilutionVolume = 10.0f;
    prep.StockFlaskIndex = 1;
    prep.AliquotIndex = c.aliquotIndex;
    prep.DilutionFlaskIndex = 2;
    StorePreparation(*session, prep);
    EXPECT_FLOAT_EQ(session->SampleConcentration, static_cast<float>(c.expected));
    EXPECT_EQ(session->SampleWeight, 10.0f);
    EXPECT_EQ(session->StockFlaskIndex, 1);
    EXPECT_EQ(session->StockVolume, 10.0f);
    EXPECT_EQ(session->AliquotIndex, c.aliquotIndex);
    EXPECT_EQ(session->DilutionFlaskIndex, 2);
    EXPECT_EQ(session->DilutionVolume, 10.0f);
  }
}

TEST(SamplePreparation, ConcentrationFollowsTheFilledVolumesNotTheFlaskSizes) {
  auto session = std::make_unique<TSessionRecord>();
  session->MolecularWeight = 300.0f;
  session->FluorophorePercent = 2.0f;
  TSamplePreparation prep;
  prep.CurrentWeight = 10.0f;
  // Using the filled 5 and 12 ml instead of the 10 ml flask sizes changes the result, so the
  // expected value tells which one StorePreparation divides by.
  prep.CurrentStockVolume = 5.0f;      // half of the 10 ml flask
  prep.CurrentDilutionVolume = 12.0f;  // the 10 ml flask overfilled
  prep.StockFlaskIndex = 1;
  prep.AliquotIndex = 3;
  prep.DilutionFlaskIndex = 1;
  StorePreparation(*session, prep);
  EXPECT_FLOAT_EQ(session->SampleConcentration,
                  static_cast<float>(1e-4 * 10 * 1000 / (5 * 300 * 12.0) * 2 / 100));
}
