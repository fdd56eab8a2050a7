#include "model/notebook/curve_entry.h"

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/instrument_catalogue.h"
#include "model/instrument/instrument_scales.h"
#include "model/instrument/settings_record.h"
#include "session/record_units.h"

namespace {

// The value for a 1-based selection, or null.
template <typename T, std::size_t Size>
NotebookEntry Selected(const std::array<T, Size>& values, std::int32_t selection) {
  if (selection < 1 || selection > static_cast<std::int32_t>(Size)) return nullptr;
  return values[static_cast<std::size_t>(selection - 1)];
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
  int delay = 0;
  for (int line = 1; line <= 6; ++line)
    if (r.DelayLines[line]) delay += DelayLineNs[static_cast<std::size_t>(line - 1)];
  entry["delay_ns"] = delay;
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
