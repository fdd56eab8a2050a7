/*
 * Runs the four preparation steps on the working state and the session record. EnabledControls
 * decides what may be pressed. The Begin functions reset a step, and AddFlow, StopFlow and
 * AcceptStep drive a step's flow and its move to the next. A step's rate and filled quantity are
 * reached through member pointers, so one code path serves every step. The record is written in
 * three places: a restart clears SampleConcentration, accepting the dilution stores the
 * preparation, and SaveAndReturn marks it saved.
 */
#include "model/sample/preparation_steps.h"

#include <algorithm>

#include "session/session_record.h"

namespace {

// A step's nominal flow of "Add" and "Stop" per tick, and what it has filled: mg on the
// balance or ml in a flask. The weighing's fields stand for the steps without a flow.
struct TStepFields {
  float TSamplePreparation::*Rate;
  float TSamplePreparation::*Quantity;
};

// The spectra step has no flow, so the weighing's fields stand in for it. AcceptStep at step 4
// checks CurrentWeight, which the later Begin functions leave as weighed, and StopFlow zeroes
// WeightRate.
TStepFields StepFields(TPrepStep step) {
  switch (step) {
    case TPrepStep::StockSolution:
      return {&TSamplePreparation::StockRate, &TSamplePreparation::CurrentStockVolume};
    case TPrepStep::Dilution:
      return {&TSamplePreparation::DilutionRate, &TSamplePreparation::CurrentDilutionVolume};
    case TPrepStep::Weighing:
    case TPrepStep::Spectra:
      break;
  }
  return {&TSamplePreparation::WeightRate, &TSamplePreparation::CurrentWeight};
}

float& StepRate(TSamplePreparation& prep, TPrepStep step) {
  return prep.*StepFields(step).Rate;
}

float StepQuantity(const TSamplePreparation& prep, TPrepStep step) {
  return prep.*StepFields(step).Quantity;
}

void EnterWeighingIfElsewhere(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step) {
  // BeginWeighing resets the whole preparation. A step-1 button pressed at a later step therefore
  // discards the work, and with CurrentWeight back at 0, AcceptStep then refuses.
  if (step == TPrepStep::Weighing && prep.PrepStep != TPrepStep::Weighing)
    BeginWeighing(prep, record);
}

}  // namespace

TPrepControls EnabledControls(const TSamplePreparation& prep) {
  TPrepControls on;
  switch (prep.Mode) {
    case TPrepMode::Idle:
      break;
    case TPrepMode::ViewOnly:
      on.Spectra = true;
      on.Return = true;
      break;
    case TPrepMode::Editing:
      on.Weighing = prep.PrepStep == TPrepStep::Weighing;
      on.StockSolution = prep.PrepStep == TPrepStep::StockSolution;
      on.Dilution = prep.PrepStep == TPrepStep::Dilution;
      on.Spectra = on.SaveAndReturn = prep.PrepStep == TPrepStep::Spectra;
      on.Restart = on.Repeat = on.Return = true;
      break;
  }
  return on;
}

void ResetPreparation(TSamplePreparation& prep) {
  prep = TSamplePreparation{};
}

void OpenPreparation(TSamplePreparation& prep, const TSessionRecord& record) {
  // Resetting first clears whatever an earlier showing left, Mode and Flowing included.
  ResetPreparation(prep);
  if (!record.SamplePrepared) {
    prep.Mode = TPrepMode::Editing;
    return;
  }
  prep.Mode = TPrepMode::ViewOnly;
  prep.PrepStep = TPrepStep::Spectra;
  TakeStoredPreparation(prep, record);
}

void BeginWeighing(TSamplePreparation& prep, TSessionRecord& record) {
  // The reset puts Mode back to Idle, so Editing must be set again after it.
  ResetPreparation(prep);
  prep.Mode = TPrepMode::Editing;
  record.SampleConcentration = 0.0f;
}

void BeginStockSolution(TSamplePreparation& prep) {
  prep.PrepStep = TPrepStep::StockSolution;
  prep.StockFlaskIndex = 0;
  prep.CurrentStockVolume = 0.0f;
  prep.StockRate = 0.0f;
}

void BeginDilution(TSamplePreparation& prep) {
  prep.PrepStep = TPrepStep::Dilution;
  prep.AliquotIndex = 0;
  prep.DilutionFlaskIndex = 0;
  prep.CurrentDilutionVolume = 0.0f;
  prep.DilutionRate = 0.0f;
}

void BeginSpectra(TSamplePreparation& prep) {
  prep.PrepStep = TPrepStep::Spectra;
  prep.Range = AbsorbanceRange::UpTo2;
  prep.CursorWavelength = FirstWavelength;
  prep.Readouts = {};
}

void BeginStep(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step) {
  switch (step) {
    case TPrepStep::Weighing:
      BeginWeighing(prep, record);
      break;
    case TPrepStep::StockSolution:
      BeginStockSolution(prep);
      break;
    case TPrepStep::Dilution:
      BeginDilution(prep);
      break;
    case TPrepStep::Spectra:
      BeginSpectra(prep);
      break;
  }
}

void RepeatStep(TSamplePreparation& prep, TSessionRecord& record) {
  BeginStep(prep, record, prep.PrepStep);
}

void AddFlow(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step) {
  EnterWeighingIfElsewhere(prep, record, step);
  prep.Flowing = true;
  // Example: successive presses take a standing rate of 0 to 0.1, then 0.2, then 0.4 per tick.
  float& rate = StepRate(prep, step);
  rate = SpedUpRate(rate);
}

void StopFlow(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step) {
  EnterWeighingIfElsewhere(prep, record, step);
  prep.Flowing = false;
  StepRate(prep, step) = 0.0f;
}

bool AcceptStep(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step) {
  // Stopping first means that a refused accept also leaves the flow off.
  StopFlow(prep, record, step);
  if (!IsEnough(StepQuantity(prep, step))) return false;
  if (step == TPrepStep::Spectra) return true;
  // The diluted sample is complete: the record takes the preparation before the spectra.
  if (step == TPrepStep::Dilution) StorePreparation(record, prep);
  // Relies on TPrepStep's consecutive values 1..4: Weighing + 1 is StockSolution, StockSolution +
  // 1 is Dilution, Dilution + 1 is Spectra.
  BeginStep(prep, record, static_cast<TPrepStep>(static_cast<int>(step) + 1));
  return true;
}

std::string TooLittleMessage(TPrepStep step) {
  return step == TPrepStep::Weighing ? "You need more than 1.0 mg." : "You need more than 1.0 ml.";
}

void ReturnFromPreparation(TSamplePreparation& prep, TSessionRecord& record) {
  // Mode is left unchanged here; OpenPreparation resets it on the next showing.
  if (!record.SamplePrepared) record.SampleConcentration = 0.0f;
  prep.CursorWavelength = FirstWavelength;
}

void SaveAndReturn(TSamplePreparation& prep, TSessionRecord& record) {
  record.SamplePrepared = true;
  prep.CursorWavelength = FirstWavelength;
}

void ChooseWavelengthAt(TSamplePreparation& prep, int x) {
  // Example: x = -5 gives FirstWavelength, and an x past the plot's width gives LastWavelength.
  prep.CursorWavelength = std::clamp(FirstWavelength + x, FirstWavelength, LastWavelength);
}

SpectraReadoutTexts ShownReadouts(const TSamplePreparation& prep) {
  const bool atTheSpectra = prep.Mode != TPrepMode::Idle && prep.PrepStep == TPrepStep::Spectra;
  // A default-constructed preparation supplies the first texts: the cursor at its default and all
  // three readouts at 0.
  return ReadoutTexts(atTheSpectra ? prep : TSamplePreparation{});
}
