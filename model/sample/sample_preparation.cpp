/*
 * Holds the arithmetic behind the preparation screen. It works out fill limits and aliquot volumes
 * from the glassware tables, the growth of a flow per tick and the acceptance threshold. It also
 * copies the preparation into and out of the session record, works out the concentration and
 * builds the shown texts. AddTick is called once per filling tick and draws from the shared random
 * generator.
 */
#include "model/sample/sample_preparation.h"

#include <array>

#include "catalogue/glassware.h"
#include "model/common/random.h"
#include "model/text/fixed_point_text.h"
#include "session/session_record.h"

namespace {

constexpr float UnknownFlaskLimit = 6.0f;
constexpr double MicrolitresPerLitre = 1e6;

constexpr float StandingRate = 0.01f;  // below this the flow counts as stopped
constexpr float StartRate = 0.1f;

template <typename Table>
bool IndexesInto(const Table& table, int index) {
  // Negative indexes are rejected before the cast, where they would wrap to huge sizes.
  return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

// Hands each pair of a sample field of the record and the preparation's quantity or list choice
// that it keeps to copy(kept, working): one list of the pairs for the copy each way.
template <typename Record, typename Preparation, typename Copy>
void EachKeptField(Record& session, Preparation& prep, Copy copy) {
  // Record and Preparation may be const-qualified, so this one list serves StorePreparation
  // (record written) and TakeStoredPreparation (preparation written), and the two directions
  // cannot drift apart.
  copy(session.SampleWeight, prep.CurrentWeight);
  copy(session.StockFlaskIndex, prep.StockFlaskIndex);
  copy(session.StockVolume, prep.CurrentStockVolume);
  copy(session.AliquotIndex, prep.AliquotIndex);
  copy(session.DilutionFlaskIndex, prep.DilutionFlaskIndex);
  copy(session.DilutionVolume, prep.CurrentDilutionVolume);
}

// The quantity after one tick, held at the limit.
float Filled(float quantity, float rate, double r, float limit) {
  // Computed in double, then held as float. Example: quantity 5, rate 0.4, r 0.5 gives 5 + 0.4 +
  // 0.1 = 5.5.
  const auto next = static_cast<float>(double{quantity} + rate + r * rate / 2.0);
  return next > limit ? limit : next;
}

std::string OneDecimal(const char* caption, float value) {
  return caption + FixedPointText(value, 1);
}

std::string TwoDecimals(const char* caption, float value) {
  return caption + FixedPointText(value, 2);
}

}  // namespace

float FlaskFillLimit(int flaskIndex) {
  if (!IndexesInto(FlaskSizes, flaskIndex)) return UnknownFlaskLimit;
  // 1.2 times the nominal size, as 6/5 in whole numbers: exact for every flask.
  const int limit = FlaskSizes[static_cast<std::size_t>(flaskIndex)] * 6 / 5;
  return static_cast<float>(limit);
}

double AliquotVolume(int aliquotIndex) {
  if (!IndexesInto(AliquotSizes, aliquotIndex)) return 0.0;
  // Example: 50 microlitres gives 5e-5 L. An out-of-range index gives 0, and so a stored
  // concentration of 0.
  return AliquotSizes[static_cast<std::size_t>(aliquotIndex)] / MicrolitresPerLitre;
}

float SpedUpRate(float rate) {
  return rate < StandingRate ? StartRate : 2.0f * rate;
}

void AddTick(TSamplePreparation& prep) {
  // The draw comes before the switch, so every tick advances the shared random sequence, step 4
  // included.
  const double r = RandomUniform();
  switch (prep.PrepStep) {
    case TPrepStep::Weighing:
      prep.CurrentWeight = Filled(prep.CurrentWeight, prep.WeightRate, r, BalanceCapacity);
      break;
    case TPrepStep::StockSolution:
      prep.CurrentStockVolume =
          Filled(prep.CurrentStockVolume, prep.StockRate, r, FlaskFillLimit(prep.StockFlaskIndex));
      break;
    case TPrepStep::Dilution:
      prep.CurrentDilutionVolume = Filled(prep.CurrentDilutionVolume, prep.DilutionRate, r,
                                          FlaskFillLimit(prep.DilutionFlaskIndex));
      break;
    case TPrepStep::Spectra:
      break;
  }
}

bool IsEnough(float quantity) {
  return quantity >= LeastQuantity;
}

void StorePreparation(TSessionRecord& session, const TSamplePreparation& prep) {
  // The record's fields are written first; the concentration below reads them back from the
  // record.
  EachKeptField(session, prep, [](auto& kept, const auto& working) { kept = working; });

  // mol/L if the whole weighed mass were fluorophore.
  const auto wholeMassConcentration = static_cast<float>(
      AliquotVolume(session.AliquotIndex) * session.SampleWeight * 1000.0 /
      (double{session.StockVolume} * session.MolecularWeight * session.DilutionVolume));
  // Example: 1e-4 L, 10 mg, 50 ml, molecular weight 500 and 10 ml give 1e-4 × 10 × 1000 / (50 ×
  // 500 × 10) = 4e-6 mol/L. At 50 % fluorophore that is 2e-6.
  session.SampleConcentration =
      static_cast<float>(double{session.FluorophorePercent} * wholeMassConcentration / 100.0);
}

void TakeStoredPreparation(TSamplePreparation& prep, const TSessionRecord& session) {
  EachKeptField(session, prep, [](const auto& kept, auto& working) { working = kept; });
}

std::string WeightText(float milligrams) {
  return OneDecimal("Weight = ", milligrams);
}

std::string VolumeText(float millilitres) {
  return OneDecimal("Volume = ", millilitres);
}

SpectraReadoutTexts ReadoutTexts(const TSamplePreparation& prep) {
  // The wavelength is an int, so it shows without decimals.
  return {"Wavelength (nm) : " + std::to_string(prep.CursorWavelength),
          TwoDecimals("Solvent absorption : ", prep.Readouts.Solvent),
          TwoDecimals("Solute absorption : ", prep.Readouts.Solute),
          TwoDecimals("Fluorescence : ", prep.Readouts.Fluorescence)};
}
