#include "model/notebook/curve_entry.h"

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/instrument_catalogue.h"
#include "model/instrument/settings_record.h"
#include "session/record_units.h"
#include "session/switch_scales.h"

namespace {

// The value of a switch's 1-based choice, or null.
template <std::size_t Size>
NotebookEntry Selected(const std::array<int, Size>& scale, std::int32_t choice) {
  if (choice < 1 || choice > ChoiceCount(scale)) return nullptr;
  return ValueOfChoice(scale, choice);
}

// A catalogue entry's name for a 1-based entry number, or null.
NotebookEntry NameOf(std::string (*name)(int), int count, std::int32_t entry) {
  if (entry < 1 || entry > count) return nullptr;
  return name(entry);
}

void AddSettings(const TSessionRecord& r, NotebookEntry& entry) {
  entry["excitation_nm"] = NanometresFromTenths(r.ExcitationWavelength);
  entry["emission_nm"] = NanometresFromTenths(r.EmissionWavelength);
  entry["excitation_bandpass_nm"] = Selected(BandpassNm, r.ExcitationBandpass);
  entry["emission_bandpass_nm"] = Selected(BandpassNm, r.EmissionBandpass);
  entry["excitation_filter"] = NameOf(FilterName, FilterCount(), r.ExcitationFilter);
  entry["emission_filter"] = NameOf(FilterName, FilterCount(), r.EmissionFilter);
  entry["lamp"] = NameOf(LampName, LampCount(), r.LampIndex);
  entry["lamp_frequency_khz"] = r.LampFrequency;
  entry["detector"] = NameOf(DetectorName, DetectorCount(), r.DetectorIndex);
  entry["tac_range_ns"] = Selected(TacRangeNs, r.TacRange);
  entry["multiplier"] = Selected(RangeMultipliers, r.RangeMultiplier);
  entry["delay_side"] = DelaySideFromCode(r.DelaySide) == TDelaySide::Stop ? "stop" : "start";
  entry["delay_ns"] = TotalDelayNs(r.DelayLines);
}

void AddCounting(const Histogram& counts, const TCountingWatch& watch, NotebookEntry& entry) {
  std::int64_t total = 0;
  int peak = 1;
  for (int i = 1; i <= ChannelCount; ++i) {
    total += counts[i];
    if (counts[i] > counts[peak]) peak = i;
  }
  entry["counting_s"] = CountedSeconds(watch);
  entry["total_counts"] = total;
  entry["peak_channel"] = peak;
  entry["peak_counts"] = counts[peak];
  entry["conversions_per_pulse"] = ValueOrNull(ConversionsPerPulse(watch));
}

void AddTemperatures(const TCountingWatch& watch, NotebookEntry& entry) {
  const auto celsius = [&watch](std::int32_t hundredths) -> NotebookEntry {
    if (watch.CountedTicks == 0) return nullptr;
    return CelsiusFromHundredths(hundredths);
  };
  entry["temperature_set_c"] = celsius(watch.TemperatureSet);
  entry["temperature_start_c"] = celsius(watch.TemperatureStart);
  entry["temperature_end_c"] = celsius(watch.TemperatureEnd);
  entry["temperature_min_c"] = celsius(watch.TemperatureMin);
  entry["temperature_max_c"] = celsius(watch.TemperatureMax);
}

}  // namespace

NotebookEntry CurveSavedEntry(const TSessionRecord& record, TCurve curve,
                              const TCountingWatch& watch, NotebookTime time) {
  const int m = record.CurrentMeasurement;
  const bool prompt = curve == TCurve::Prompt;
  NotebookEntry entry = BeginEntry(prompt ? "prompt_saved" : "decay_saved", record, time);
  entry["measurement"] = m;
  AddSettings(record, entry);
  AddCounting(prompt ? record.PromptCounts[m] : record.DecayCounts[m], watch, entry);
  AddTemperatures(watch, entry);
  return entry;
}
