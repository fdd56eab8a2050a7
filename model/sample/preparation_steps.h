#pragma once

#include <string>

#include "model/sample/sample_preparation.h"

struct TSessionRecord;

// The steps of a sample preparation as the screen runs them: weigh the solute (1), dissolve it
// in the stock flask (2), dilute an aliquot (3), inspect the spectra (4); or a saved preparation
// shown view-only. Each event takes the working state and the record it reads or writes.

// Which groups of the screen's controls are enabled.
struct TPrepControls {
  bool Weighing = false;       // step 1: "Add solute", "Stop", "OK"
  bool StockSolution = false;  // step 2: the flask list, "Add solvent", "Stop", "OK"
  bool Dilution = false;       // step 3: the aliquot and flask lists, "Add solvent", "Stop", "OK"
  bool Spectra = false;        // step 4: the range buttons and the wavelength arrows
  bool Restart = false;
  bool Repeat = false;
  bool Return = false;
  bool SaveAndReturn = false;

  bool operator==(const TPrepControls&) const = default;
};

// Nothing before the screen is shown; while preparing, the current step's group with Restart,
// Repeat and Return, and Save and Return once at the spectra; view-only, the spectra and Return.
TPrepControls EnabledControls(const TSamplePreparation& prep);

// Every quantity, rate and choice back to the start, nothing enabled, the flow stopped.
void ResetPreparation(TSamplePreparation& prep);

// On every showing: preparing from step 1 when the record holds no saved preparation; else the
// saved one view-only, its quantities and list choices taken from the record.
void OpenPreparation(TSamplePreparation& prep, const TSessionRecord& record);

// Restart: back to step 1 with everything at zero and no solution (SampleConcentration 0).
void BeginWeighing(TSamplePreparation& prep, TSessionRecord& record);
// Step 2, 3 or 4 from its start: its quantity, rate and lists back to the first entries; the
// spectra start on the widest range with the cursor at 200 nm and the readouts 0.
void BeginStockSolution(TSamplePreparation& prep);
void BeginDilution(TSamplePreparation& prep);
void BeginSpectra(TSamplePreparation& prep);
// Any step from its start, as above.
void BeginStep(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step);

// Repeat: the current step begins afresh. A running flow keeps running, but with its rate at 0
// it adds nothing until "Add" is pressed.
void RepeatStep(TSamplePreparation& prep, TSessionRecord& record);

// "Add", "Stop" and "OK" of a step. The buttons of step 1 first go back to the weighing when
// the preparation stands elsewhere. "Add" starts the flow or doubles it (SpedUpRate); "Stop"
// stops it with the rate at 0.
void AddFlow(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step);
void StopFlow(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step);
// Stops the flow. With enough of the step's quantity (IsEnough) the next step begins; accepting
// the dilution stores the preparation and its concentration in the record (StorePreparation).
// False when there is too little: the step stays open with its quantity unchanged.
bool AcceptStep(TSamplePreparation& prep, TSessionRecord& record, TPrepStep step);
// What the student is told when a step holds too little: "You need more than 1.0 mg." for the
// weighing, "You need more than 1.0 ml." for the solutions.
std::string TooLittleMessage(TPrepStep step);

// Return: a preparation not saved is discarded (SampleConcentration 0); the cursor back to
// 200 nm.
void ReturnFromPreparation(TSamplePreparation& prep, TSessionRecord& record);
// Save and Return: the record's preparation counts as saved; the cursor back to 200 nm. The
// caller writes the record to its file.
void SaveAndReturn(TSamplePreparation& prep, TSessionRecord& record);

// A click x pixels from the plot's left edge chooses the wavelength 200 + x nm, held to
// 200..800.
void ChooseWavelengthAt(TSamplePreparation& prep, int x);

// The readouts as shown: at the spectra (step 4 or view-only) the cursor and the values last
// read there; before that there is no solution, and they keep their first texts.
SpectraReadoutTexts ShownReadouts(const TSamplePreparation& prep);
