/*
 * Combines a session's stored record with its notebook into one result row per used measurement,
 * then fits lifetime against temperature. The record's flags decide which parts of a row appear:
 * notebook values alone add nothing. ShowCounting fills temperature, wavelengths and counting
 * notes, and ShowAnalysis fills lifetime and analysis notes. Fittable runs after both because it
 * reads their notes. Only rows it accepts feed FitArrhenius, together with the record's minimum
 * temperature.
 */
#include "model/results/session_results.h"

#include <algorithm>
#include <cmath>

#include "session/session_record.h"

namespace {

bool PiledUp(const std::optional<CountedCurve>& curve) {
  // Pile-up is flagged only when the curve and its conversions per pulse were both recorded; a
  // missing value is never pile-up.
  return curve && curve->ConversionsPerPulse &&
         *curve->ConversionsPerPulse > PileUpConversionsPerPulse;
}

// Differ only where both curves recorded the value.
template <typename Value>
bool Differ(const std::optional<Value>& a, const std::optional<Value>& b) {
  // A value missing on either side never counts as a difference: a prompt TAC range of 50 against
  // an unrecorded decay range gives false.
  return a && b && *a != *b;
}

// The temperature columns and their note from the decay's counting.
void ShowTemperature(const CountedCurve& decay, ResultRow& row) {
  row.TemperatureC = CountingTemperatureC(decay);
  // Without both temperature bounds the row shows no temperature, bounds or movement note.
  if (!row.TemperatureC) return;
  row.TemperatureMinC = decay.TemperatureMinC;
  row.TemperatureMaxC = decay.TemperatureMaxC;
  row.TemperatureMoved = TemperatureMoved(decay);
  if (row.TemperatureMoved) row.Notes.push_back(ResultNote::TemperatureMoved);
}

void ShowCounting(const TSessionRecord& record, const NotebookMeasurement& notes, int m,
                  ResultRow& row) {
  // The record's flags gate every note, so a notebook entry for a curve the record does not hold
  // is ignored.
  const bool prompt = record.PromptRecorded[m];
  const bool decay = record.DecayRecorded[m];
  if (decay && notes.Decay) {
    ShowTemperature(*notes.Decay, row);
    row.ExcitationNm = notes.Decay->ExcitationNm;
    row.EmissionNm = notes.Decay->EmissionNm;
  }
  if (prompt && PiledUp(notes.Prompt)) row.Notes.push_back(ResultNote::PromptPileUp);
  if (decay && PiledUp(notes.Decay)) row.Notes.push_back(ResultNote::DecayPileUp);
  // Timing is compared only when both curves are in the record and in the notebook.
  if (prompt && decay && notes.Prompt && notes.Decay && TimingDiffers(*notes.Prompt, *notes.Decay))
    row.Notes.push_back(ResultNote::TimingDiffers);
  if (decay && !record.AnalysisSaved[m]) row.Notes.push_back(ResultNote::NotAnalysed);
  if (prompt && !notes.Prompt) row.Notes.push_back(ResultNote::PromptNotRecorded);
  if (decay && !notes.Decay) row.Notes.push_back(ResultNote::DecayNotRecorded);
}

void ShowAnalysis(const TSessionRecord& record, const NotebookMeasurement& notes, int m,
                  ResultRow& row) {
  // Lifetime and chi-squared come from the record; counts and uncertainty come only from the
  // notebook's saved analysis.
  if (!record.AnalysisSaved[m]) return;
  row.LifetimeNs = record.AnaLifetime[m];
  row.ChiSquared = record.AnaChiSquared[m];
  // ChiSquared was assigned just above, so the dereference reads the record's value.
  if (*row.ChiSquared < LowestFairChiSquared || *row.ChiSquared > HighestFairChiSquared)
    row.Notes.push_back(ResultNote::ChiSquaredFar);
  // The analysis's background range locates the prompt's rise; a decay range starting past that
  // channel gets a note.
  const std::optional<int> rise = PromptRiseChannel(
      record.PromptCounts[m], record.AnaBackgroundLow[m], record.AnaBackgroundHigh[m]);
  if (rise && record.AnaDecayLow[m] > *rise) row.Notes.push_back(ResultNote::RangeStartsLate);
  if (notes.Analysis) {
    row.DecayCounts = notes.Analysis->DecayCounts;
    row.LifetimeSigmaNs = notes.Analysis->LifetimeSigmaNs;
  }
  // Set when the notebook has no saved analysis or the analysis lacks an uncertainty.
  if (!row.LifetimeSigmaNs) row.Notes.push_back(ResultNote::UncertaintyNotRecorded);
}

bool Fittable(const ResultRow& row) {
  const auto positive = [](const std::optional<double>& value) {
    return value && std::isfinite(*value) && *value > 0.0;
  };
  // A sample stands above absolute zero; an edited notebook may say otherwise.
  const bool aboveAbsoluteZero =
      row.TemperatureC && std::isfinite(*row.TemperatureC) && *row.TemperatureC > -ZeroCelsius;
  // FitArrhenius takes the logarithm of each lifetime and weights points by 1/σ², so both must be
  // positive and finite; rows whose timing differs are left out.
  return aboveAbsoluteZero && positive(row.LifetimeNs) && positive(row.LifetimeSigmaNs) &&
         std::find(row.Notes.begin(), row.Notes.end(), ResultNote::TimingDiffers) ==
             row.Notes.end();
}

// What each note says, one sentence a note.
struct NoteWording {
  ResultNote Note;
  const char* Text;
};
// One entry per note; NoteText searches this table and returns an empty text for a note it lacks.
constexpr NoteWording NoteWordings[] = {
    {ResultNote::TemperatureMoved, "The temperature moved while counting: wait for it to settle."},
    {ResultNote::PromptPileUp, "Pile-up in the prompt: keep TAC-out below 5 % of the lamp rate."},
    {ResultNote::DecayPileUp, "Pile-up in the decay: keep TAC-out below 5 % of the lamp rate."},
    {ResultNote::TimingDiffers,
     "Prompt and decay recorded with different TAC range, multiplier or delays: the fit has no "
     "meaning and is left out of the plot."},
    {ResultNote::ChiSquaredFar,
     "Chi-squared far from 1 (outside 0.5 to 2): check the ranges and analyse again."},
    {ResultNote::RangeStartsLate,
     "Decay range starts after the prompt's rise: the analysis leaves out the light the prompt "
     "gave before the range, so its lifetime reads short (by a few per cent from the prompt's "
     "peak on); start the range before the prompt rises."},
    {ResultNote::NotAnalysed, "Decay not analysed yet."},
    {ResultNote::PromptNotRecorded, "Prompt settings not recorded (no notebook)."},
    {ResultNote::DecayNotRecorded, "Decay temperature and settings not recorded (no notebook)."},
    {ResultNote::UncertaintyNotRecorded, "Lifetime uncertainty not recorded (no notebook)."},
};

}  // namespace

std::optional<int> PromptRiseChannel(const Histogram& prompt, int backgroundLow,
                                     int backgroundHigh) {
  // Requires a background range starting at channel 1 or later and ending before the last channel,
  // so at least one channel follows it.
  if (!(1 <= backgroundLow && backgroundLow <= backgroundHigh && backgroundHigh < ChannelCount))
    return std::nullopt;
  double level = 0.0;
  for (int c = backgroundLow; c <= backgroundHigh; ++c) level += prompt[c];
  level /= backgroundHigh - backgroundLow + 1;
  double peak = 0.0;
  // Peak is the largest excess over the mean background level; 1000 counts of excess give a
  // threshold of 100 below.
  for (int c = backgroundHigh + 1; c <= ChannelCount; ++c) peak = std::max(peak, prompt[c] - level);
  // No positive excess, or a NaN peak, means no rise to find.
  if (!(peak > 0.0)) return std::nullopt;
  int c = backgroundHigh + 1;
  while (prompt[c] - level < peak / 10.0) ++c;
  return c;
}

bool TimingDiffers(const CountedCurve& prompt, const CountedCurve& decay) {
  return Differ(prompt.TacRangeNs, decay.TacRangeNs) ||
         Differ(prompt.Multiplier, decay.Multiplier) || Differ(prompt.DelaySide, decay.DelaySide) ||
         Differ(prompt.DelayNs, decay.DelayNs);
}

std::optional<double> CountingTemperatureC(const CountedCurve& decay) {
  if (!decay.TemperatureMinC || !decay.TemperatureMaxC) return std::nullopt;
  // Halved before adding, so that no recorded pair overflows to infinity.
  return *decay.TemperatureMinC / 2.0 + *decay.TemperatureMaxC / 2.0;
}

bool TemperatureMoved(const CountedCurve& decay) {
  if (!decay.TemperatureMinC || !decay.TemperatureMaxC) return false;
  // In whole hundredths, the steps the temperature moves in, so that 0.1 °C is not "moved";
  // rounded as a double, which holds any recorded spread.
  const double spread = std::round((*decay.TemperatureMaxC - *decay.TemperatureMinC) * 100.0);
  return spread > TemperatureSteadyHundredths;
}

std::string NoteText(ResultNote note) {
  for (const auto& [each, text] : NoteWordings)
    if (each == note) return text;
  return {};
}

SessionResults ComputeResults(const TSessionRecord& record, const Notebook& notebook) {
  SessionResults results;
  std::vector<LifetimeAtTemperature> lifetimes;
  for (int m = 1; m <= MeasurementCount; ++m) {
    // A measurement with no prompt, decay or saved analysis in the record gets no row.
    if (!record.PromptRecorded[m] && !record.DecayRecorded[m] && !record.AnalysisSaved[m]) continue;
    ResultRow row;
    row.Measurement = m;
    ShowCounting(record, notebook.Measurements[m], m, row);
    ShowAnalysis(record, notebook.Measurements[m], m, row);
    row.InFit = Fittable(row);
    if (row.InFit)
      lifetimes.push_back({m, *row.TemperatureC, *row.LifetimeNs, *row.LifetimeSigmaNs});
    results.Rows.push_back(row);
  }
  // The fit always runs, even with no fittable rows, so its Missing text explains the empty plot.
  results.Fit = FitArrhenius(lifetimes, record.MinTemperature);
  return results;
}
