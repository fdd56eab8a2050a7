/*
 * Moves one measurement's analysis between the session record and the screen's working set.
 * LoadAnalysis fills the set from the current measurement, StoreAnalysis writes it back to that
 * measurement's slot, and RememberSettings keeps the ranges and calibration for the next
 * unanalysed measurement. All three key on session.CurrentMeasurement, so a store made after it
 * changes lands in the new measurement's slot.
 */
#include "model/analysis/decay_analysis.h"

void ClearAnalysis(TDecayAnalysis& analysis) {
  analysis = TDecayAnalysis{};
}

bool LoadAnalysis(TDecayAnalysis& analysis, const TSessionRecord& session) {
  // Clearing first makes the unsaved path leave estimate, chi-squared and curves at 0 instead of
  // the previous measurement's values.
  ClearAnalysis(analysis);
  const int m = session.CurrentMeasurement;
  analysis.Prompt = session.PromptCounts[m];
  analysis.Decay = session.DecayCounts[m];
  if (!session.AnalysisSaved[m]) {
    analysis.BackgroundLow = session.LastBackgroundLow;
    analysis.BackgroundHigh = session.LastBackgroundHigh;
    analysis.DecayLow = session.LastDecayLow;
    analysis.DecayHigh = session.LastDecayHigh;
    analysis.TimeCalibration = session.LastTimeCalibration;
    return false;
  }
  analysis.BackgroundLow = session.AnaBackgroundLow[m];
  analysis.BackgroundHigh = session.AnaBackgroundHigh[m];
  analysis.DecayLow = session.AnaDecayLow[m];
  analysis.DecayHigh = session.AnaDecayHigh[m];
  analysis.TimeCalibration = session.AnaTimeCalibration[m];
  analysis.LifetimeEstimate = session.AnaLifetime[m];
  analysis.ChiSquared = session.AnaChiSquared[m];
  analysis.Fit = session.AnaFittedCurve[m];
  analysis.Residuals = session.AnaResiduals[m];
  return true;
}

void StoreAnalysis(const TDecayAnalysis& analysis, TSessionRecord& session) {
  const int m = session.CurrentMeasurement;
  // Each saved field is overwritten whole; nothing is merged with an earlier saved analysis.
  session.AnalysisSaved[m] = true;
  session.AnaBackgroundLow[m] = analysis.BackgroundLow;
  session.AnaBackgroundHigh[m] = analysis.BackgroundHigh;
  session.AnaDecayLow[m] = analysis.DecayLow;
  session.AnaDecayHigh[m] = analysis.DecayHigh;
  session.AnaTimeCalibration[m] = analysis.TimeCalibration;
  session.AnaLifetime[m] = analysis.LifetimeEstimate;
  session.AnaChiSquared[m] = analysis.ChiSquared;
  session.AnaFittedCurve[m] = analysis.Fit;
  session.AnaResiduals[m] = analysis.Residuals;
}

void RememberSettings(const TDecayAnalysis& analysis, TSessionRecord& session) {
  session.LastBackgroundLow = analysis.BackgroundLow;
  session.LastBackgroundHigh = analysis.BackgroundHigh;
  session.LastDecayLow = analysis.DecayLow;
  session.LastDecayHigh = analysis.DecayHigh;
  session.LastTimeCalibration = analysis.TimeCalibration;
}
