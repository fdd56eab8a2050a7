/*
 * Tests the step-by-step sample preparation flow: which controls each step enables, how Add and
 * Stop drive a step's flow rate, and how AcceptStep refuses too little or else moves on and
 * finally stores the preparation in the session record. It also covers how Repeat, Restart,
 * Return, Save and Open reset or restore the preparation. Each test builds a record with a 300
 * g/mol fluorophore at 1 % and a preparation in editing mode at a chosen step, using the helpers.
 * It then calls the step functions in the order the user's buttons would. The record is shared
 * state: accepting the dilution writes into it, and dropping a solution clears its concentration.
 */
#include "model/sample/preparation_steps.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/common/random.h"
#include "session/session_record.h"

namespace {

// A record with the fluorophore of a created session: 300 g/mol at 1 % of the polymer's mass.
std::unique_ptr<TSessionRecord> CreatedRecord() {
  auto record = std::make_unique<TSessionRecord>();
  record->MolecularWeight = 300.0f;
  record->FluorophorePercent = 1.0f;
  return record;
}

// A preparation at the given step, as "OK" of the steps before leaves it.
TSamplePreparation PreparingAt(TPrepStep step) {
  TSamplePreparation prep;
  prep.Mode = TPrepMode::Editing;
  prep.PrepStep = step;
  return prep;
}

// Builds the expected control set by switching on each listed member of TPrepControls through its
// pointer-to-member. Every other group keeps the value a default-constructed TPrepControls gives
// it, so Controls({}) is the set expected in the reset state.
TPrepControls Controls(std::initializer_list<bool TPrepControls::*> on) {
  TPrepControls controls;
  for (bool TPrepControls::*group : on) controls.*group = true;
  return controls;
}

}  // namespace

// A default TSamplePreparation is the reset state and enables nothing. Restart, Repeat and Return
// are on in every editing step, and Save and Return only in step 4. View-only shows the spectra
// with Return alone.
TEST(PreparationSteps, EachStepEnablesItsOwnControlsAndTheMenu) {
  using C = TPrepControls;
  TSamplePreparation viewOnly;
  viewOnly.Mode = TPrepMode::ViewOnly;
  const struct {
    const char* state;
    TSamplePreparation prep;
    TPrepControls enabled;
  } cases[] = {
      {"reset", TSamplePreparation{}, Controls({})},
      {"step 1", PreparingAt(TPrepStep::Weighing),
       Controls({&C::Weighing, &C::Restart, &C::Repeat, &C::Return})},
      {"step 2", PreparingAt(TPrepStep::StockSolution),
       Controls({&C::StockSolution, &C::Restart, &C::Repeat, &C::Return})},
      {"step 3", PreparingAt(TPrepStep::Dilution),
       Controls({&C::Dilution, &C::Restart, &C::Repeat, &C::Return})},
      {"step 4", PreparingAt(TPrepStep::Spectra),
       Controls({&C::Spectra, &C::Restart, &C::Repeat, &C::Return, &C::SaveAndReturn})},
      {"view-only", viewOnly, Controls({&C::Spectra, &C::Return})},
  };
  // Whole control sets are compared with ==, so a control switched on by mistake fails as surely
  // as a missing one. The state name tags the failing case.
  for (const auto& c : cases) EXPECT_TRUE(EnabledControls(c.prep) == c.enabled) << c.state;
}

// Three presses take the step's rate through 0.1, 0.2 and 0.4. Stop sets it to 0, and the next
// press starts again at 0.1 instead of doubling the old rate.
TEST(PreparationSteps, AddStartsOrDoublesTheFlowOfItsStepAndStopHaltsIt) {
  auto record = CreatedRecord();
  for (TPrepStep step : {TPrepStep::Weighing, TPrepStep::StockSolution, TPrepStep::Dilution}) {
    TSamplePreparation prep = PreparingAt(step);
    for (int press = 0; press < 3; ++press) AddFlow(prep, *record, step);
    EXPECT_TRUE(prep.Flowing);
    // Summing the three rate fields checks the flow without naming which field belongs to the step
    // being prepared.
    EXPECT_FLOAT_EQ(prep.WeightRate + prep.StockRate + prep.DilutionRate, 0.4f);
    StopFlow(prep, *record, step);
    EXPECT_FALSE(prep.Flowing);
    EXPECT_EQ(prep.WeightRate + prep.StockRate + prep.DilutionRate, 0.0f);
    AddFlow(prep, *record, step);
    EXPECT_FLOAT_EQ(prep.WeightRate + prep.StockRate + prep.DilutionRate, 0.1f);
  }
}

// Each step's own quantity is set to 0.9 through a pointer-to-member, just under the 1.0 that is
// enough. A refused AcceptStep must leave the step, the quantity and the record's concentration
// untouched, yet still stop the flow that Add started.
TEST(PreparationSteps, TooLittleIsRefusedWithTheStepsMessageAndTheStepStaysOpen) {
  const struct {
    TPrepStep step;
    float TSamplePreparation::*quantity;
    const char* message;
  } cases[] = {
      {TPrepStep::Weighing, &TSamplePreparation::CurrentWeight, "You need more than 1.0 mg."},
      {TPrepStep::StockSolution, &TSamplePreparation::CurrentStockVolume,
       "You need more than 1.0 ml."},
      {TPrepStep::Dilution, &TSamplePreparation::CurrentDilutionVolume,
       "You need more than 1.0 ml."},
  };
  for (const auto& c : cases) {
    auto record = CreatedRecord();
    TSamplePreparation prep = PreparingAt(c.step);
    prep.*c.quantity = 0.9f;
    AddFlow(prep, *record, c.step);
    EXPECT_FALSE(AcceptStep(prep, *record, c.step));
    EXPECT_EQ(TooLittleMessage(c.step), c.message);
    EXPECT_EQ(prep.PrepStep, c.step);
    EXPECT_EQ(prep.*c.quantity, 0.9f);
    EXPECT_FALSE(prep.Flowing);
    EXPECT_EQ(prep.WeightRate + prep.StockRate + prep.DilutionRate, 0.0f);
    EXPECT_EQ(record->SampleConcentration, 0.0f);

    prep.*c.quantity = 1.0f;  // exactly enough
    EXPECT_TRUE(AcceptStep(prep, *record, c.step));
    // Accepting moves PrepStep exactly one value along the enum, the same move that takes Dilution
    // to Spectra in the next test.
    EXPECT_EQ(static_cast<int>(prep.PrepStep), static_cast<int>(c.step) + 1);
  }
}

// 10.0 mg in 10.0 ml; 100 µl of it made up to 10.0 ml; 1 % of 300 g/mol:
// 1e-4 × 10 × 1000 / (10 × 300 × 10) × 1 / 100 = 3.33e-7 mol/L.
TEST(PreparationSteps, AcceptingTheDilutionStoresThePreparationInTheGivenRecord) {
  auto record = CreatedRecord();
  TSamplePreparation prep = PreparingAt(TPrepStep::Weighing);
  prep.CurrentWeight = 10.0f;
  ASSERT_TRUE(AcceptStep(prep, *record, TPrepStep::Weighing));
  EXPECT_EQ(prep.StockFlaskIndex, 0);  // the list starts at its first entry
  // The flask and aliquot choices are set between the accepts, as the user picks them while each
  // step is open. Only the values held when the dilution is accepted are expected in the record.
  prep.StockFlaskIndex = 1;
  prep.CurrentStockVolume = 10.0f;
  ASSERT_TRUE(AcceptStep(prep, *record, TPrepStep::StockSolution));
  prep.AliquotIndex = 3;
  prep.DilutionFlaskIndex = 2;
  prep.CurrentDilutionVolume = 10.0f;
  prep.CursorWavelength = 450;
  // Accepting the dilution writes all six quantities and the concentration into the record. The
  // wavelength of 450 set just before is reset to 200 as the spectra open.
  ASSERT_TRUE(AcceptStep(prep, *record, TPrepStep::Dilution));

  EXPECT_EQ(record->SampleWeight, 10.0f);
  EXPECT_EQ(record->StockFlaskIndex, 1);
  EXPECT_EQ(record->StockVolume, 10.0f);
  EXPECT_EQ(record->AliquotIndex, 3);
  EXPECT_EQ(record->DilutionFlaskIndex, 2);
  EXPECT_EQ(record->DilutionVolume, 10.0f);
  // 1.0f / 3.0e6f is the 3.33e-7 mol/L traced above the test.
  EXPECT_FLOAT_EQ(record->SampleConcentration, 1.0f / 3.0e6f);
  EXPECT_FALSE(record->SamplePrepared);  // only Save and Return marks it saved

  EXPECT_EQ(prep.PrepStep, TPrepStep::Spectra);  // the spectra from their start
  EXPECT_EQ(prep.CursorWavelength, 200);
  EXPECT_EQ(prep.Range, AbsorbanceRange::UpTo2);
}

// Repeat clears only the current step's quantity, rate and its own aliquot and flask choices. The
// step-2 volume and flask survive, and Flowing stays true although the rate is now 0.
TEST(PreparationSteps, RepeatStartsTheStepAfreshKeepingTheFlowAndTheStepsBefore) {
  auto record = CreatedRecord();
  TSamplePreparation prep = PreparingAt(TPrepStep::Dilution);
  prep.CurrentStockVolume = 4.0f;
  prep.StockFlaskIndex = 2;
  prep.AliquotIndex = 5;
  prep.DilutionFlaskIndex = 2;
  prep.CurrentDilutionVolume = 3.0f;
  AddFlow(prep, *record, TPrepStep::Dilution);
  RepeatStep(prep, *record);
  EXPECT_EQ(prep.PrepStep, TPrepStep::Dilution);
  EXPECT_TRUE(prep.Flowing);
  EXPECT_EQ(prep.DilutionRate, 0.0f);
  EXPECT_EQ(prep.CurrentDilutionVolume, 0.0f);
  EXPECT_EQ(prep.AliquotIndex, 0);
  EXPECT_EQ(prep.DilutionFlaskIndex, 0);
  EXPECT_EQ(prep.CurrentStockVolume, 4.0f);
  EXPECT_EQ(prep.StockFlaskIndex, 2);

  // Seeding makes the random factor of AddTick repeatable; with a rate of 0, any factor still adds
  // nothing.
  SeedRandom(1);
  AddTick(prep);  // a running tick with the rate at 0 adds nothing
  EXPECT_EQ(prep.CurrentDilutionVolume, 0.0f);
}

// Each of the four events, applied at the spectra with a solution made, must clear the record's
// concentration and return to a fresh step 1 in editing mode with the cursor back at 200. The
// lambdas capture nothing, so each converts to the plain function pointer apply.
TEST(PreparationSteps, RestartAndStep1ButtonsElsewhereDropTheSolution) {
  const struct {
    const char* event;
    void (*apply)(TSamplePreparation&, TSessionRecord&);
  } cases[] = {
      {"Restart", [](TSamplePreparation& p, TSessionRecord& r) { BeginWeighing(p, r); }},
      {"Repeat in step 1",
       [](TSamplePreparation& p, TSessionRecord& r) {
         // Setting step 1 first makes RepeatStep act as the step-1 repeat, which drops the
         // solution like Restart does.
         p.PrepStep = TPrepStep::Weighing;
         RepeatStep(p, r);
       }},
      {"Add solute",
       [](TSamplePreparation& p, TSessionRecord& r) { AddFlow(p, r, TPrepStep::Weighing); }},
      {"Stop",
       [](TSamplePreparation& p, TSessionRecord& r) { StopFlow(p, r, TPrepStep::Weighing); }},
  };
  for (const auto& c : cases) {
    auto record = CreatedRecord();
    record->SampleConcentration = 3e-7f;
    TSamplePreparation prep = PreparingAt(TPrepStep::Spectra);
    prep.CurrentWeight = 10.0f;
    prep.CursorWavelength = 450;
    c.apply(prep, *record);
    EXPECT_EQ(record->SampleConcentration, 0.0f) << c.event;
    EXPECT_EQ(prep.PrepStep, TPrepStep::Weighing) << c.event;
    EXPECT_EQ(prep.CurrentWeight, 0.0f) << c.event;
    EXPECT_EQ(prep.CursorWavelength, 200) << c.event;
    EXPECT_EQ(prep.Mode, TPrepMode::Editing) << c.event;
  }
}

// Each case is {already saved, Save pressed}. Return without Save clears the concentration only
// when the record was not saved before. Save keeps the concentration and sets SamplePrepared. Both
// paths put the cursor back to 200.
TEST(PreparationSteps, ReturnDiscardsOnlyAnUnsavedSolutionAndSaveMarksItSaved) {
  const struct {
    bool saved;
    bool save;
    float concentrationAfter;
  } cases[] = {{false, false, 0.0f}, {true, false, 3e-7f}, {false, true, 3e-7f}};
  for (const auto& c : cases) {
    auto record = CreatedRecord();
    record->SamplePrepared = c.saved;
    record->SampleConcentration = 3e-7f;
    TSamplePreparation prep = PreparingAt(TPrepStep::Spectra);
    prep.CursorWavelength = 450;
    if (c.save)
      SaveAndReturn(prep, *record);
    else
      ReturnFromPreparation(prep, *record);
    EXPECT_EQ(record->SampleConcentration, c.concentrationAfter) << c.saved << c.save;
    EXPECT_EQ(bool{record->SamplePrepared}, c.saved || c.save);
    EXPECT_EQ(prep.CursorWavelength, 200);
  }
}

// Opening an unsaved record ignores its stored values and starts a fresh step 1, whatever step
// prep was at. A saved record is loaded field by field into view-only mode with no flow.
TEST(PreparationSteps, OpeningShowsASavedPreparationViewOnlyAndElseStartsAtStep1) {
  auto record = CreatedRecord();
  record->SampleWeight = 12.34f;
  record->StockFlaskIndex = 3;
  record->StockVolume = 55.55f;
  record->AliquotIndex = 7;
  record->DilutionFlaskIndex = 4;
  record->DilutionVolume = 101.0f;
  record->SampleConcentration = 2e-6f;

  TSamplePreparation prep = PreparingAt(TPrepStep::Dilution);
  OpenPreparation(prep, *record);  // not saved
  EXPECT_EQ(prep.Mode, TPrepMode::Editing);
  EXPECT_EQ(prep.PrepStep, TPrepStep::Weighing);
  EXPECT_EQ(prep.CurrentWeight, 0.0f);
  EXPECT_EQ(prep.StockFlaskIndex, 0);
  EXPECT_EQ(record->SampleConcentration, 2e-6f);  // opening writes nothing

  record->SamplePrepared = true;
  OpenPreparation(prep, *record);
  EXPECT_EQ(prep.Mode, TPrepMode::ViewOnly);
  EXPECT_EQ(prep.CurrentWeight, 12.34f);
  EXPECT_EQ(prep.StockFlaskIndex, 3);
  EXPECT_EQ(prep.CurrentStockVolume, 55.55f);
  EXPECT_EQ(prep.AliquotIndex, 7);
  EXPECT_EQ(prep.DilutionFlaskIndex, 4);
  EXPECT_EQ(prep.CurrentDilutionVolume, 101.0f);
  EXPECT_FALSE(prep.Flowing);
}

// Pixels map one to one onto wavelengths from 200 nm, so x = 300 gives 500 nm. An x below 0 is
// held at 200, and one beyond 600 is held at 800.
TEST(PreparationSteps, AClickInThePlotChoosesTheWavelengthOfItsColumn) {
  const struct {
    int x;
    int wavelength;
  } cases[] = {{-5, 200}, {0, 200}, {1, 201}, {300, 500}, {600, 800}, {602, 800}};
  for (const auto& c : cases) {
    TSamplePreparation prep;
    ChooseWavelengthAt(prep, c.x);
    EXPECT_EQ(prep.CursorWavelength, c.wavelength) << c.x;
  }
}

// The readouts follow the cursor and the solvent value only at the spectra step. In earlier steps
// the texts stay at 200 and 0.00, although the fields hold 450 and 0.25.
TEST(PreparationSteps, ReadoutsFollowTheCursorOnlyAtTheSpectra) {
  const struct {
    TSamplePreparation prep;
    const char* wavelength;
    const char* solvent;
  } cases[] = {
      {PreparingAt(TPrepStep::Weighing), "Wavelength (nm) : 200", "Solvent absorption : 0.00"},
      {PreparingAt(TPrepStep::Dilution), "Wavelength (nm) : 200", "Solvent absorption : 0.00"},
      {PreparingAt(TPrepStep::Spectra), "Wavelength (nm) : 450", "Solvent absorption : 0.25"}};
  // Cases are taken by value so that the cursor and readout can be set on a copy of each const
  // table entry.
  for (auto c : cases) {
    c.prep.CursorWavelength = 450;
    c.prep.Readouts.Solvent = 0.25f;
    const SpectraReadoutTexts shown = ShownReadouts(c.prep);
    EXPECT_EQ(shown.Wavelength, c.wavelength);
    EXPECT_EQ(shown.Solvent, c.solvent);
  }
}
