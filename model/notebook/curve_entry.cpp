/*
 * Builds the notebook line for a saved prompt or decay curve. BeginEntry starts the line, and then
 * the record's settings, the stored histogram's total and peak, and the watch's figures are added
 * under fixed keys. A choice or catalogue entry out of range is written as null, and so is every
 * temperature when no tick counted.
 */
#include "model/notebook/curve_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>

#include "catalogue/instrument_catalogue.h"
#include "model/instrument/settings_record.h"
#include "model/notebook/notebook_schema.h"
#include "session/record_units.h"
#include "session/switch_scales.h"

namespace {

// The value of a switch's 1-based choice, or null.
template <std::size_t Size>
NotebookEntry Selected(const std::array<int, Size>& scale, std::int32_t choice) {
  // Both ends are checked, so a zero choice from a reset record gives null instead of indexing the
  // scale.
  if (choice < 1 || choice > ChoiceCount(scale)) return nullptr;
  return ValueOfChoice(scale, choice);
}

// A catalogue entry's name for a 1-based entry number, or null.
NotebookEntry NameOf(std::string (*name)(int), int count, std::int32_t entry) {
  // count comes from the catalogue, so the upper bound follows the catalogue in use.
  if (entry < 1 || entry > count) return nullptr;
  return name(entry);
}

void AddSettings(const TSessionRecord& r, NotebookEntry& entry) {
  entry[NotebookKey::ExcitationNm] = NanometresFromTenths(r.ExcitationWavelength);
  entry[NotebookKey::EmissionNm] = NanometresFromTenths(r.EmissionWavelength);
  entry[NotebookKey::ExcitationBandpassNm] = Selected(BandpassNm, r.ExcitationBandpass);
  entry[NotebookKey::EmissionBandpassNm] = Selected(BandpassNm, r.EmissionBandpass);
  entry[NotebookKey::ExcitationFilter] = NameOf(FilterName, FilterCount(), r.ExcitationFilter);
  entry[NotebookKey::EmissionFilter] = NameOf(FilterName, FilterCount(), r.EmissionFilter);
  entry[NotebookKey::Lamp] = NameOf(LampName, LampCount(), r.LampIndex);
  entry[NotebookKey::LampFrequencyKhz] = r.LampFrequency;
  entry[NotebookKey::Detector] = NameOf(DetectorName, DetectorCount(), r.DetectorIndex);
  entry[NotebookKey::TacRangeNs] = Selected(TacRangeNs, r.TacRange);
  entry[NotebookKey::Multiplier] = Selected(RangeMultipliers, r.RangeMultiplier);
  // DelaySideFromCode clamps the code, so any code at or above Stop's value is written as Stop and
  // all others as Start.
  entry[NotebookKey::DelaySide] = DelaySideFromCode(r.DelaySide) == TDelaySide::Stop
                                      ? NotebookDelaySide::Stop
                                      : NotebookDelaySide::Start;
  entry[NotebookKey::DelayNs] = TotalDelayNs(r.DelayLines);
}

void AddCounting(const Histogram& counts, const TCountingWatch& watch, NotebookEntry& entry) {
  // The sum starts from a 64-bit value, so the channel counts add without overflowing int.
  const std::int64_t total = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
  // The first channel of the highest count.
  const auto peak = std::max_element(counts.begin(), counts.end());
  entry[NotebookKey::CountingS] = CountedSeconds(watch);
  entry[NotebookKey::TotalCounts] = total;
  // The offset from the first element, plus Histogram::First, gives the channel number. For
  // example, with First at 1, a peak at offset 9 is channel 10.
  entry[NotebookKey::PeakChannel] = Histogram::First + (peak - counts.begin());
  entry[NotebookKey::PeakCounts] = *peak;
  // ValueOrNull writes null when no lamp pulse was counted.
  entry[NotebookKey::ConversionsPerPulse] = ValueOrNull(ConversionsPerPulse(watch));
}

void AddTemperatures(const TCountingWatch& watch, NotebookEntry& entry) {
  const auto celsius = [&watch](std::int32_t hundredths) -> NotebookEntry {
    // A watch with no counted tick holds only zeros, so each temperature is written as null.
    if (watch.CountedTicks == 0) return nullptr;
    return CelsiusFromHundredths(hundredths);
  };
  entry[NotebookKey::TemperatureSetC] = celsius(watch.TemperatureSet);
  entry[NotebookKey::TemperatureStartC] = celsius(watch.TemperatureStart);
  entry[NotebookKey::TemperatureEndC] = celsius(watch.TemperatureEnd);
  entry[NotebookKey::TemperatureMinC] = celsius(watch.TemperatureMin);
  entry[NotebookKey::TemperatureMaxC] = celsius(watch.TemperatureMax);
}

}  // namespace

NotebookEntry CurveSavedEntry(const TSessionRecord& record, TCurve curve,
                              const TCountingWatch& watch, NotebookTime time) {
  const int m = record.CurrentMeasurement;
  const bool prompt = curve == TCurve::Prompt;
  // Only the event depends on the curve; the rest of the line has the same keys for both.
  NotebookEntry entry =
      BeginEntry(prompt ? NotebookEvent::PromptSaved : NotebookEvent::DecaySaved, record, time);
  entry[NotebookKey::Measurement] = m;
  AddSettings(record, entry);
  // This reads the histogram StoreCurve kept at CurrentMeasurement, so the record must already
  // hold the curve being reported.
  AddCounting(prompt ? record.PromptCounts[m] : record.DecayCounts[m], watch, entry);
  AddTemperatures(watch, entry);
  return entry;
}
