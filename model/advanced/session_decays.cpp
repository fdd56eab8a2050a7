#include "model/advanced/session_decays.h"

namespace {

constexpr double PulsesPerKhzSecond = 1000.0;

double LampPulses(const CountedCurve& decay) {
  if (!decay.LampFrequencyKhz || !decay.CountingS) return 0.0;
  const double pulses = *decay.LampFrequencyKhz * PulsesPerKhzSecond * *decay.CountingS;
  return pulses > 0.0 ? pulses : 0.0;
}

}  // namespace

std::optional<double> DecayTemperatureC(const Notebook& notebook, int m) {
  const std::optional<CountedCurve>& decay = notebook.Measurements[m].Decay;
  if (!decay || !decay->TemperatureMinC || !decay->TemperatureMaxC) return std::nullopt;
  return *decay->TemperatureMinC / 2.0 + *decay->TemperatureMaxC / 2.0;
}

std::optional<MeasuredDecay> AnalysedDecay(const TSessionRecord& record, const Notebook& notebook,
                                           int m) {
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
  decay.TemperatureC = DecayTemperatureC(notebook, m).value_or(0.0);
  if (const std::optional<CountedCurve>& counted = notebook.Measurements[m].Decay)
    decay.LampPulses = LampPulses(*counted);
  return decay;
}

std::vector<MeasuredDecay> LinkedDecays(const TSessionRecord& record, const Notebook& notebook) {
  std::vector<MeasuredDecay> decays;
  for (int m = 1; m <= MeasurementCount; ++m) {
    std::optional<MeasuredDecay> decay = AnalysedDecay(record, notebook, m);
    if (decay && DecayTemperatureC(notebook, m)) decays.push_back(*decay);
  }
  return decays;
}

std::vector<LifetimeComparison> CompareLifetimes(const TSessionRecord& record,
                                                 const Notebook& notebook) {
  std::vector<LifetimeComparison> rows;
  for (int m = 1; m <= MeasurementCount; ++m) {
    const std::optional<MeasuredDecay> decay = AnalysedDecay(record, notebook, m);
    if (!decay) continue;
    LifetimeComparison row;
    row.Measurement = m;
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
