#pragma once

#include <optional>
#include <vector>

#include "model/advanced/decay_likelihood.h"
#include "model/advanced/goodness_of_fit.h"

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

// Why a decay took no part in the global fit.
enum class LeftOutReason {
  TimingDiffers,   // its prompt and decay were counted with different timing
  NoTemperature,   // the notebook did not record the sample's temperature
  NotFittable,     // no calibration, counts or prompt in its ranges
  CannotFitAlone,  // its own best lifetime lies at an end of 0.1..100 ns, or has no curvature
};

struct LeftOutDecay {
  int Measurement = 0;
  LeftOutReason Reason = LeftOutReason::NotFittable;
};

// Why the global fit gave no result.
enum class GlobalFitFailure {
  TooFewDecays,          // fewer than two decays can be fitted alone
  TemperaturesTooClose,  // their temperatures lie within LeastTemperatureSpread (5 °C)
  NoCurvature,           // the profile deviance is flat or bends down at its least
  AtBound,               // Ea reached ±LargestEnergy or τlow an end of its search's reach
  NotFinite,             // the deviance has no finite value at the least found
};

// Where the search looks for Ea (kJ/mol, either way from 0) and τlow (ns).
constexpr double LargestEnergy = 1000.0;
constexpr double ShortestLowestLifetime = 1e-3;
constexpr double LongestLowestLifetime = 1e4;
// How often the fit starts again from a lower deviance found along the profile.
constexpr int MostRestarts = 3;

struct GlobalDecayFit {
  int Measurement = 0;
  double TemperatureC = 0.0;
  double LifetimeNs = 0.0;  // the law's at the decay's temperature
  double Amplitude = 0.0;
  int DecayLow = 0;
  std::vector<double> Expected;  // the recorded expectation from DecayLow on
  GoodnessOfFit Goodness;        // the decay's own Poisson deviance at the global fit
};

struct GlobalFit {
  double ActivationEnergy = 0.0;       // kJ/mol
  double ActivationEnergySigma = 0.0;  // from the curvature of the weighted profile deviance
  // Where the weighted profile deviance (τlow re-fitted at each Ea) rises 3.84 above its least;
  // none on a side where it stays below out to ±LargestEnergy.
  std::optional<double> IntervalLow;
  std::optional<double> IntervalHigh;
  double LifetimeAtLowestNs = 0.0;
  double LowestTemperatureC = 0.0;
  // The decays' Poisson deviances at the fit added unweighted, beside their expectation.
  GoodnessOfFit Goodness;
  // The energies (kJ/mol) where the profile was found below the least it had, each the start of
  // a fresh search; empty when the first least held.
  std::vector<double> Restarts;
  std::vector<GlobalDecayFit> Decays;  // the decays that took part, in the order given
};

// The global fit, or why there is none; with the decays that took no part, each with its reason.
struct GlobalFitOutcome {
  std::optional<GlobalFit> Fit;
  std::optional<GlobalFitFailure> Failure;  // set exactly when Fit is not
  std::vector<LeftOutDecay> LeftOut;
};

// Fits the decays that can be fitted alone (lifetime_likelihood.h); those that cannot are left
// out and listed. Fails unless at least two remain at temperatures 5 °C or more apart.
GlobalFitOutcome FitGlobally(const std::vector<MeasuredDecay>& decays, bool pileUp);
