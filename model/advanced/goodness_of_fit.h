#pragma once

#include <vector>

// How well a Poisson model fits its counts. A channel expecting m counts and holding n adds
//   d = 2 (m − n + n ln(n / m))
// to the deviance D. Where the model is right, n is Poisson about m, and d has the mean and
// variance computed here: about 1 and 2 at many counts (1 + 1/(6m) and 2 + 2/(3m)), but far
// less at a few: 0.47 and 0.86 at m = 0.1, 0.09 and 0.52 at m = 0.01. So a decay whose tail
// holds a count in one channel of ten expects a deviance well below one per channel.
struct GoodnessOfFit {
  double Deviance = 0.0;  // D at the fit
  double Expected = 0.0;  // E[D] of Poisson counts about the fitted expectations
  double Variance = 0.0;  // Var[D], the same
};

// E[d] and Var[d] of one channel expecting `mean` counts (m >= 0).
struct DevianceMoments {
  double Mean = 0.0;
  double Variance = 0.0;
};
DevianceMoments ChannelDevianceMoments(double mean);

// The deviance with its expectation and variance summed over the channels' expectations.
GoodnessOfFit GoodnessOf(double deviance, const std::vector<double>& expectations);

// D above its expectation by this many of its standard deviations is far: the model does not
// describe the counts. Where the model is right, D over a decay range of some hundred channels
// or more is near normal, and a rise of 4 σ comes by chance about three times in 100,000 fits;
// the skew of the few-count channels makes it rarer still.
constexpr double FarDevianceSigmas = 4.0;

bool IsFar(const GoodnessOfFit& fit);

// The quasi-Poisson scale of the standard errors, sqrt(D / E[D]), never below 1.
double ErrorScale(const GoodnessOfFit& fit);
