#pragma once

#include <string>

#include "model/results/session_results.h"
#include "session/session_record.h"

// The rule by which marking turns a student's work into points: what earns points and how many,
// the tolerances, and the grade item of the learning platform the points go to. A supervisor
// edits it as rubric.json (rubric_file.h); these are its defaults.
struct Rubric {
  std::string GradeItem = "Fluorescence lifetime experiment";  // the learning platform's column
  double GradeMaximum = 100.0;  // the grade of full points; the points are scaled to it
  int MeasurementsMarked = MeasurementCount;  // analysed measurements that earn points, at most

  double SamplePrepared = 4.0;
  // Per analysed measurement, for each of the first MeasurementsMarked in measurement order:
  double MeasurementAnalysed = 2.0;
  double LifetimeNearBestFit = 1.0;  // the student's lifetime within the tolerance of the best fit
  double LifetimeTolerancePercent = 5.0;
  double ChiSquaredInBand = 1.0;  // the student's chi-squared within low..high, both included
  double ChiSquaredLow = LowestFairChiSquared;  // the band of the results screen's note
  double ChiSquaredHigh = HighestFairChiSquared;
  double TemperatureWaitedFor = 1.0;  // recorded, and steady while the decay was counted
  double BelowPileUp = 1.0;           // prompt and decay counted below the pile-up note's limit

  // The activation energy of the student's lifetimes within the tolerance of the true one.
  double ActivationEnergy = 10.0;
  double ActivationEnergyTolerancePercent = 10.0;
};
