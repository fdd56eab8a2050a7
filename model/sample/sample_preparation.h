#pragma once

#include <string>

#include "model/sample/cursor_readouts.h"

struct TSessionRecord;

// The steps of a preparation, in order.
enum class TPrepStep { Weighing = 1, StockSolution = 2, Dilution = 3, Spectra = 4 };

// How the screen stands: reset and not yet shown, preparing, or showing a saved preparation.
enum class TPrepMode { Idle, Editing, ViewOnly };

// The working state of the sample preparation screen; never saved. Reals are 4-byte floats
// like the session record's. The list choices are indexes into FlaskSizes and AliquotSizes.
struct TSamplePreparation {
  TPrepMode Mode = TPrepMode::Idle;
  TPrepStep PrepStep = TPrepStep::Weighing;
  bool Flowing = false;                // the 500 ms filling tick runs
  float CurrentWeight = 0.0f;          // mg on the balance
  float WeightRate = 0.0f;             // mg per tick, nominal
  float CurrentStockVolume = 0.0f;     // ml in the stock flask
  float StockRate = 0.0f;              // ml per tick, nominal
  float CurrentDilutionVolume = 0.0f;  // ml in the dilution flask
  float DilutionRate = 0.0f;           // ml per tick, nominal
  int StockFlaskIndex = 0;             // the flask of step 2
  int AliquotIndex = 0;                // the aliquot of step 3
  int DilutionFlaskIndex = 0;          // the flask of step 3
  AbsorbanceRange Range = AbsorbanceRange::UpTo2;
  int CursorWavelength = 200;  // nm, the spectrum cursor
  SpectraReadouts Readouts{};  // the values last read at the cursor
};

constexpr float BalanceCapacity = 1000.0f;  // mg; the balance shows no more
constexpr float LeastQuantity = 1.0f;       // mg or ml that a step must reach to be accepted

// Fill limit in ml of the flask at a FlaskSizes index: 1.2 times its nominal size, since a flask
// can be overfilled by 20 %. Any other index gives 6 ml.
float FlaskFillLimit(int flaskIndex);

// Aliquot in litres at an AliquotSizes index. Any other index gives 0 L.
double AliquotVolume(int aliquotIndex);

// The rate after "Add": 0.1 per tick when the flow stands (a rate below 0.01), else double.
float SpedUpRate(float rate);

// One animation tick: draws one number r from the shared random generator and adds
// rate × (1 + r / 2) to the quantity of the current step (steps 1 to 3; step 4 adds nothing),
// holding the weight at BalanceCapacity and a volume at the fill limit of the flask now
// selected for that step.
void AddTick(TSamplePreparation& prep);

// True when a weighed mass or filled volume is enough to go on (exactly 1.0 is).
bool IsEnough(float quantity);

// Stores the finished preparation (quantities and list choices) in the session's sample fields
// and computes SampleConcentration (mol/L) from them:
//   c = aliquot (L) × weight (mg) × 1000 / (stock volume (ml) × molecular weight × dilution (ml))
//   SampleConcentration = FluorophorePercent × c / 100
// each result held as a 4-byte float. The flasks set only fill limits; the filled volumes count.
void StorePreparation(TSessionRecord& session, const TSamplePreparation& prep);
// The other way: the quantities and list choices of the session's saved preparation.
void TakeStoredPreparation(TSamplePreparation& prep, const TSessionRecord& session);

// "Weight = 12.3" and "Volume = 12.3": one decimal, rounded as every shown number is
// (FixedPointText).
std::string WeightText(float milligrams);
std::string VolumeText(float millilitres);

// The texts of the four readouts: the cursor wavelength and the three values with two decimals,
// rounded as every shown number is (FixedPointText).
struct SpectraReadoutTexts {
  std::string Wavelength;    // "Wavelength (nm) : 200"
  std::string Solvent;       // "Solvent absorption : 0.00"
  std::string Solute;        // "Solute absorption : 0.00"
  std::string Fluorescence;  // "Fluorescence : 0.00"
};
SpectraReadoutTexts ReadoutTexts(const TSamplePreparation& prep);
