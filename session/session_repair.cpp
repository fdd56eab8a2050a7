/*
 * Brings a session record read from disk back into the ranges the program works with, in place and
 * field by field. BringIntoRange runs the header, sample, instrument and analysis repairs in turn.
 * Numbers are clamped to bounds taken from the record's constants, the choice tables and the
 * catalogue limits passed in, and damaged floats are zeroed. Analysis channel ranges that are out
 * of order are reset whole. Nothing is reported: a damaged value simply becomes a bound, zero or a
 * reset value.
 */
#include "session/session_repair.h"

#include <cmath>

#include "session/parameter_ranges.h"
#include "session/record_units.h"
#include "session/reset_values.h"
#include "session/switch_scales.h"

namespace {

// Puts value into [low, high]. Anything below low, and for floats a NaN, becomes low.
template <typename T>
void Clamp(T& value, T low, T high) {
  if (!(value >= low)) {  // also catches NaN
    value = low;
  } else if (value > high) {
    value = high;
  }
}

// A physical quantity that cannot be negative; damaged values become 0.
void NonNegative(float& value) {
  if (!std::isfinite(value) || value < 0.0f) value = 0.0f;
}

void Finite(float& value) {
  if (!std::isfinite(value)) value = 0.0f;
}

void RepairText(String32& text) {
  // Only the length is cut back, so that the text is never read past its buffer. The characters
  // themselves are left as they are.
  if (text.Length > String32::Capacity) text.Length = String32::Capacity;
}

void RepairWavelength(std::int32_t& tenthsOfNm) {
  Clamp(tenthsOfNm, TenthsFromNanometres(FirstWavelength), TenthsFromNanometres(LastWavelength));
  // Rounds to the nearest whole nanometre by adding half a nanometre's tenths before
  // WholeNanometres. This runs after the clamp, so the result stays within the spectrum's range.
  tenthsOfNm = TenthsFromNanometres(WholeNanometres(tenthsOfNm + TenthsPerNanometre / 2));
}

void RepairChannelRange(std::int32_t& backgroundLow, std::int32_t& backgroundHigh,
                        std::int32_t& decayLow, std::int32_t& decayHigh) {
  // Kept only when strictly ordered within 1..ChannelCount, for example 1, 50, 100, 4096. Any
  // break resets all four together, because fixing one bound alone could leave it out of order
  // with another.
  const bool ordered = 1 <= backgroundLow && backgroundLow < backgroundHigh &&
                       backgroundHigh < decayLow && decayLow < decayHigh &&
                       decayHigh <= ChannelCount;
  if (ordered) return;
  backgroundLow = ResetBackgroundLow;
  backgroundHigh = ResetBackgroundHigh;
  decayLow = ResetDecayLow;
  decayHigh = ResetDecayHigh;
}

void RepairHeader(TSessionRecord& r, const CatalogueLimits& catalogues) {
  RepairText(r.Signature);
  RepairText(r.SessionReference);
  RepairText(r.Password);
  RepairText(r.StudentNames);
  Clamp(r.SystemNumber, 1, catalogues.Systems);
  // In table order, so the minimum temperature is repaired before it bounds the maximum.
  for (const ParameterRange& range : ParameterRanges)
    Clamp(r.*range.Field, LowBound(range, r), range.High);
  for (float& value : r.SolventAbsorption) Clamp(value, 0.0f, 2.0f);
  for (float& value : r.SoluteAbsorption) NonNegative(value);
  for (float& value : r.FluorescenceSpectrum) NonNegative(value);
}

void RepairSample(TSessionRecord& r, const CatalogueLimits& catalogues) {
  Clamp(r.CurrentMeasurement, 1, MeasurementCount);
  Clamp(r.SampleWeight, 0.0f, 1000.0f);
  // Flask and aliquot indices are zero-based, unlike the instrument choices, which start at 1.
  Clamp(r.StockFlaskIndex, 0, catalogues.Flasks - 1);
  NonNegative(r.StockVolume);
  Clamp(r.AliquotIndex, 0, catalogues.Aliquots - 1);
  Clamp(r.DilutionFlaskIndex, 0, catalogues.Flasks - 1);
  NonNegative(r.DilutionVolume);
  NonNegative(r.SampleConcentration);
  for (auto& histogram : r.PromptCounts)
    for (auto& count : histogram) Clamp(count, 0, INT32_MAX);
  for (auto& histogram : r.DecayCounts)
    for (auto& count : histogram) Clamp(count, 0, INT32_MAX);
}

void RepairInstrument(TSessionRecord& r, const CatalogueLimits& catalogues) {
  RepairWavelength(r.ExcitationWavelength);
  Clamp(r.ExcitationBandpass, 1, ChoiceCount(BandpassNm));
  Clamp(r.ExcitationFilter, 1, catalogues.Filters);
  RepairWavelength(r.EmissionWavelength);
  Clamp(r.EmissionBandpass, 1, ChoiceCount(BandpassNm));
  Clamp(r.EmissionFilter, 1, catalogues.Filters);
  Clamp(r.SampleTemperature, -10000, 10000);
  Clamp(r.TacRange, 1, ChoiceCount(TacRangeNs));
  Clamp(r.RangeMultiplier, 1, ChoiceCount(RangeMultipliers));
  Clamp(r.DelaySide, 1, 2);
  Clamp(r.DetectorIndex, 1, catalogues.Detectors);
  Clamp(r.LampIndex, 1, catalogues.Lamps);
  // The widest lamp range; each lamp clamps further.
  Clamp(r.LampFrequency, catalogues.LowestLampFrequency, catalogues.HighestLampFrequency);
  Clamp(r.RateMeterSource, 1, 4);
}

void RepairAnalysis(TSessionRecord& r) {
  for (int m = 1; m <= MeasurementCount; ++m) {
    RepairChannelRange(r.AnaBackgroundLow[m], r.AnaBackgroundHigh[m], r.AnaDecayLow[m],
                       r.AnaDecayHigh[m]);
    NonNegative(r.AnaTimeCalibration[m]);
    NonNegative(r.AnaLifetime[m]);
    NonNegative(r.AnaChiSquared[m]);
    // Curves and residuals may be negative, so only non-finite values are zeroed.
    for (float& value : r.AnaFittedCurve[m]) Finite(value);
    for (float& value : r.AnaResiduals[m]) Finite(value);
  }
  // The last-used range is repaired on its own, independent of the per-measurement ones.
  RepairChannelRange(r.LastBackgroundLow, r.LastBackgroundHigh, r.LastDecayLow, r.LastDecayHigh);
  NonNegative(r.LastTimeCalibration);
}

}  // namespace

void BringIntoRange(TSessionRecord& record, const CatalogueLimits& catalogues) {
  RepairHeader(record, catalogues);
  RepairSample(record, catalogues);
  RepairInstrument(record, catalogues);
  RepairAnalysis(record);
}
