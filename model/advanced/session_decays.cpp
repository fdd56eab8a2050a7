/*
 * Gathers, for each measurement with a saved analysis, the record's prompt and decay with that
 * analysis's ranges and calibration, and adds from the notebook the decay's temperature and each
 * counting's lamp pulses. AnalysedDecay builds one such decay. LinkedDecays and CompareLifetimes
 * both walk m = 1..MeasurementCount through it: the first sorts decays into linked, left out and
 * noted, and the second fits each with and without pile-up beside the saved result. LinkedDecays
 * calls PulsesOfCounting again only for its source, so the notes can say where the pulses came
 * from.
 */
#include "model/advanced/session_decays.h"

#include <cmath>

#include "model/analysis/analysis_ranges.h"
#include "model/results/session_results.h"

namespace {

// kHz times seconds gives pulses at 1000 per kHz·s, so a 10 kHz lamp counted for 60 s gives 600000
// pulses.
constexpr double PulsesPerKhzSecond = 1000.0;

// Adds at most one note: Counted pulses need none, FrequencyTimesTime adds fromFrequency and
// Missing adds missing.
void NotePulses(PulseSource source, int m, LinkedNote fromFrequency, LinkedNote missing,
                std::vector<LinkedDecayNote>& notes) {
  if (source == PulseSource::FrequencyTimesTime) notes.push_back({m, fromFrequency});
  if (source == PulseSource::Missing) notes.push_back({m, missing});
}

}  // namespace

std::optional<double> DecayTemperatureC(const Notebook& notebook, int m) {
  const std::optional<CountedCurve>& decay = notebook.Measurements[m].Decay;
  if (!decay) return std::nullopt;
  return CountingTemperatureC(*decay);
}

CountingPulses PulsesOfCounting(const std::optional<CountedCurve>& counting,
                                const Histogram& counts) {
  // No counting in the notebook gives the struct's defaults, 0 pulses with source Missing.
  if (!counting) return {};
  const auto conversions = static_cast<double>(RangeSum(counts, 1, ChannelCount));
  const std::optional<double>& perPulse = counting->ConversionsPerPulse;
  // The counted route needs a positive per-pulse figure and some conversions; e.g. 50000
  // conversions at 0.05 per pulse give 1000000 pulses. A non-finite quotient falls through to
  // frequency × time.
  if (perPulse && *perPulse > 0.0 && conversions > 0.0) {
    const double pulses = conversions / *perPulse;
    if (std::isfinite(pulses)) return {pulses, PulseSource::Counted};
  }
  // Needs both frequency and time recorded; a zero, negative or non-finite product leaves the
  // source Missing.
  if (counting->LampFrequencyKhz && counting->CountingS) {
    const double pulses = *counting->LampFrequencyKhz * PulsesPerKhzSecond * *counting->CountingS;
    if (pulses > 0.0 && std::isfinite(pulses)) return {pulses, PulseSource::FrequencyTimesTime};
  }
  return {};
}

std::optional<MeasuredDecay> AnalysedDecay(const TSessionRecord& record, const Notebook& notebook,
                                           int m) {
  // An unsaved analysis yields nothing, and both loops below skip that measurement.
  if (!record.AnalysisSaved[m]) return std::nullopt;
  MeasuredDecay decay;
  decay.Measurement = m;
  decay.Prompt = record.PromptCounts[m];
  decay.Decay = record.DecayCounts[m];
  decay.BackgroundLow = record.AnaBackgroundLow[m];
  decay.BackgroundHigh = record.AnaBackgroundHigh[m];
  decay.DecayLow = record.AnaDecayLow[m];
  decay.DecayHigh = record.AnaDecayHigh[m];
  decay.TimeCalibration = record.AnaTimeCalibration[m];
  // A missing temperature becomes 0 here; LinkedDecays checks DecayTemperatureC itself to leave
  // such decays out.
  decay.TemperatureC = DecayTemperatureC(notebook, m).value_or(0.0);
  const NotebookMeasurement& notes = notebook.Measurements[m];
  decay.LampPulses = PulsesOfCounting(notes.Decay, decay.Decay).Pulses;
  decay.PromptLampPulses = PulsesOfCounting(notes.Prompt, decay.Prompt).Pulses;
  return decay;
}

LinkedSession LinkedDecays(const TSessionRecord& record, const Notebook& notebook) {
  LinkedSession linked;
  for (int m = 1; m <= MeasurementCount; ++m) {
    std::optional<MeasuredDecay> decay = AnalysedDecay(record, notebook, m);
    if (!decay) continue;
    const NotebookMeasurement& notes = notebook.Measurements[m];
    // This check comes first. DecayTemperatureC has a value only when notes.Decay is recorded, so
    // the *notes.Decay below is reached only with a decay counting present.
    if (!DecayTemperatureC(notebook, m)) {
      linked.LeftOut.push_back({m, LeftOutReason::NoTemperature});
      continue;
    }
    // A decay whose prompt counting is not in the notebook skips the timing comparison and is
    // kept.
    if (notes.Prompt && TimingDiffers(*notes.Prompt, *notes.Decay)) {
      linked.LeftOut.push_back({m, LeftOutReason::TimingDiffers});
      continue;
    }
    if (TemperatureMoved(*notes.Decay)) linked.Notes.push_back({m, LinkedNote::TemperatureMoved});
    // A linked measurement's notes go in this order: TemperatureMoved, then the decay's pulse
    // note, then the prompt's.
    NotePulses(PulsesOfCounting(notes.Decay, decay->Decay).Source, m,
               LinkedNote::DecayPulsesFromFrequency, LinkedNote::DecayPileUpNotModelled,
               linked.Notes);
    NotePulses(PulsesOfCounting(notes.Prompt, decay->Prompt).Source, m,
               LinkedNote::PromptPulsesFromFrequency, LinkedNote::PromptPileUpNotModelled,
               linked.Notes);
    linked.Decays.push_back(*decay);
  }
  return linked;
}

std::vector<LifetimeComparison> CompareLifetimes(const TSessionRecord& record,
                                                 const Notebook& notebook) {
  std::vector<LifetimeComparison> rows;
  for (int m = 1; m <= MeasurementCount; ++m) {
    const std::optional<MeasuredDecay> decay = AnalysedDecay(record, notebook, m);
    if (!decay) continue;
    LifetimeComparison row;
    row.Measurement = m;
    // Kept optional here, unlike AnalysedDecay's 0. These rows include decays without a
    // temperature, which LinkedDecays leaves out.
    row.TemperatureC = DecayTemperatureC(notebook, m);
    row.SavedLifetimeNs = record.AnaLifetime[m];
    row.SavedChiSquared = record.AnaChiSquared[m];
    row.WithPileUp = FitLifetime(*decay, true);
    row.WithoutPileUp = FitLifetime(*decay, false);
    if (const std::optional<CountedCurve>& counted = notebook.Measurements[m].Decay)
      row.ConversionsPerPulse = counted->ConversionsPerPulse;
    rows.push_back(row);
  }
  return rows;
}
