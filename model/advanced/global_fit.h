#pragma once

#include <optional>
#include <vector>

#include "model/advanced/decay_likelihood.h"

// The global fit: every decay at once, their lifetimes linked by the temperature law
//   τ(T) = τlow × exp((Ea / R) × (1/T − 1/Tlow)),  T = temperature + 273 K,
// R = 0.008314472 kJ/(mol K), Tlow the lowest measured temperature + 273 K. The free parameters
// are Ea (kJ/mol), τlow (ns) and one amplitude per decay; the amplitudes are solved for at each
// lifetime, so the search runs over Ea and ln τlow alone. The deviances of the decays add up,
// each weighted by (σ_D / σ)² of its lone fit (lifetime_likelihood.h): the share of its
// lifetime's variance its own counts explain, the rest being the noise of its recorded prompt
// and background levels. So the standard error and the interval of Ea hold that noise too.

// Twice the drop of the log-likelihood that bounds the 95 % profile-likelihood interval.
constexpr double Interval95Deviance = 3.84;

// The lifetime (ns) the law gives at a temperature (°C).
double LinkedLifetime(double lifetimeAtLowestNs, double activationEnergy, double temperatureC,
                      double lowestTemperatureC);

struct GlobalDecayFit {
  int Measurement = 0;
  double TemperatureC = 0.0;
  double LifetimeNs = 0.0;  // the law's at the decay's temperature
  double Amplitude = 0.0;
  int DecayLow = 0;
  std::vector<double> Expected;  // the recorded expectation from DecayLow on
};

struct GlobalFit {
  double ActivationEnergy = 0.0;       // kJ/mol
  double ActivationEnergySigma = 0.0;  // from the curvature of the weighted profile deviance
  // Where the weighted profile deviance (τlow re-fitted at each Ea) rises 3.84 above its least;
  // none on a side where it stays below within the search's reach.
  std::optional<double> IntervalLow;
  std::optional<double> IntervalHigh;
  double LifetimeAtLowestNs = 0.0;
  double LowestTemperatureC = 0.0;
  double Deviance = 0.0;               // the decays' Poisson deviances at the fit, added unweighted
  std::vector<GlobalDecayFit> Decays;  // the decays that took part, in the order given
};

// None ("cannot fit") unless at least two decays can be fitted alone at two different
// temperatures; decays that cannot be fitted alone take no part.
std::optional<GlobalFit> FitGlobally(const std::vector<MeasuredDecay>& decays, bool pileUp);
