#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/advanced/goodness_of_fit.h"

#include "session/session_record.h"

// A student's activation energy from the advanced analysis's global fit: every analysed decay
// whose temperature the notebook recorded, fitted at once by Poisson likelihood with the
// counter's pile-up in the model and the lifetimes linked by the temperature law. kJ/mol.
struct GlobalEnergy {
  std::optional<double> ActivationEnergy;  // none: the decays cannot be fitted together
  std::optional<double> Sigma;             // its standard error
  // The 95 % profile-likelihood interval; an end is missing where the data set none.
  std::optional<double> IntervalLow;
  std::optional<double> IntervalHigh;
  // The decays' deviance beside its expectation at the fitted counts.
  std::optional<GoodnessOfFit> Goodness;
  std::string Failure;  // why there is no fit, as the advanced analysis screen says it
  // The advanced analysis screen's report: the deviances, what a far one means, the decays left
  // out and why, what is noted of the others.
  std::string Report;
  double Seconds = 0.0;  // the time the fit took
};

// The global fit of the record's decays with the notebook's temperatures and counting (its
// text, empty when there is none).
GlobalEnergy GlobalEnergyOf(const TSessionRecord& record, std::string_view notebookText);
