/*
 * Gathers one student's marks from the session record and notebook. MarkStudent copies the
 * saved-work counts and the session's true values, takes findings from FindingsOf, and draws the
 * true Arrhenius line through the true lifetimes at the ends of the range. Each measurement with a
 * saved analysis is marked by MarkMeasurement, which reloads that analysis into one shared
 * TDecayAnalysis to refit the best lifetime. The record's CurrentMeasurement is left at the last
 * analysed measurement.
 */
#include "model/classwork/student_marks.h"

#include <memory>

#include "model/analysis/decay_analysis.h"
#include "model/classwork/lifetime_best_fit.h"
#include "model/classwork/true_lifetime.h"
#include "model/creation/saved_work.h"

namespace {

MeasurementMarks MarkMeasurement(TSessionRecord& record, int m, const MeasurementFindings& findings,
                                 TDecayAnalysis& analysis) {
  MeasurementMarks marks;
  marks.Measurement = m;
  marks.TemperatureC = findings.TemperatureC;
  marks.StudentLifetimeNs = record.AnaLifetime[m];
  marks.StudentChiSquared = record.AnaChiSquared[m];
  marks.Notes = findings.Notes;
  marks.TemperatureWaitedFor = findings.TemperatureWaitedFor;
  marks.BelowPileUp = findings.BelowPileUp;
  // LoadAnalysis loads the measurement named by CurrentMeasurement, so that field is set to m
  // first.
  record.CurrentMeasurement = m;
  LoadAnalysis(analysis, record);  // the student's ranges, calibration and lifetime
  // With no best fit, BestFitLifetimeNs and BestChiSquared stay empty, and Within then fails the
  // lifetime rule.
  if (const auto best = FitBestLifetime(analysis)) {
    marks.BestFitLifetimeNs = best->LifetimeNs;
    marks.BestChiSquared = best->ChiSquared;
  }
  if (findings.TemperatureC) marks.TrueLifetimeNs = TrueLifetimeAt(record, *findings.TemperatureC);
  return marks;
}

}  // namespace

std::optional<double> RelativeDifference(std::optional<double> value,
                                         std::optional<double> reference) {
  // A reference of 0 gives none instead of a division by zero; 55 against 50 gives 0.1.
  if (!value || !reference || *reference == 0.0) return std::nullopt;
  return (*value - *reference) / *reference;
}

StudentMarks MarkStudent(TSessionRecord& record, std::string_view notebookText, bool globalFit) {
  StudentMarks marks;
  marks.Reference = record.SessionReference.Utf8();
  marks.Name = record.StudentNames.Utf8();
  const SavedWork work = SavedWorkOf(record);
  marks.SamplePrepared = work.Sample;
  marks.Prompts = work.Prompts;
  marks.Decays = work.Decays;
  marks.Analyses = work.Analyses;
  marks.TrueActivationEnergy = record.ActivationEnergy;
  marks.MinTemperatureC = record.MinTemperature;
  marks.MaxTemperatureC = record.MaxTemperature;

  const SessionFindings findings = FindingsOf(record, notebookText);
  marks.Fit = findings.Fit;
  marks.TrueLine =
      LineThrough(record.MinTemperature, TrueLifetimeAt(record, record.MinTemperature),
                  record.MaxTemperature, TrueLifetimeAt(record, record.MaxTemperature));

  // One analysis object serves every measurement, and each MarkMeasurement call loads it again.
  auto analysis = std::make_unique<TDecayAnalysis>();
  for (int m = 1; m <= MeasurementCount; ++m) {
    // Measurements without a saved analysis are skipped, so Measurements holds only analysed ones,
    // in ascending order.
    if (record.AnalysisSaved[m])
      marks.Measurements.push_back(MarkMeasurement(record, m, findings.Measurements[m], *analysis));
  }
  if (globalFit) marks.Global = GlobalEnergyOf(record, notebookText);
  return marks;
}
