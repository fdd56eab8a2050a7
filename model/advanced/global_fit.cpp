#include "model/advanced/global_fit.h"

#include <algorithm>
#include <cmath>

#include "model/advanced/bounded_search.h"
#include "model/advanced/lifetime_likelihood.h"
#include "model/common/physical_constants.h"

namespace {

constexpr double ZeroCelsius = 273.0;     // K, as the instrument's law takes it
constexpr double LargestEnergy = 1000.0;  // kJ/mol either way: the search's reach
constexpr double LogTolerance = 1e-9;     // in ln τlow
constexpr double LogStep = 1e-3;          // the central differences' width in ln τlow
constexpr double EnergyStep = 0.3;        // the same for Ea, in standard errors of the start
constexpr double ShortestReach = 1e-3;    // ns: τlow's search bounds
constexpr double LongestReach = 1e4;

// 1/T − 1/Tlow in 1/K for temperatures in °C.
double ReciprocalFromLowest(double temperatureC, double lowestTemperatureC) {
  return 1.0 / (temperatureC + ZeroCelsius) - 1.0 / (lowestTemperatureC + ZeroCelsius);
}

struct Linked {
  PreparedDecay Prepared;
  double Reciprocal = 0.0;  // 1/T − 1/Tlow, 1/K
  int Measurement = 0;
  double TemperatureC = 0.0;
  double Weight = 1.0;  // (σ_D / σ)² of the decay's lone fit
};

// The decays' deviances added, each with its weight (global_fit.h).
double TotalDeviance(const std::vector<Linked>& decays, double energy, double logLowest) {
  double total = 0.0;
  for (const Linked& d : decays)
    total += d.Weight *
             FitAtLifetime(d.Prepared, std::exp(logLowest + energy / GasConstant * d.Reciprocal))
                 .Deviance;
  return total;
}

// The least total deviance at the energy with ln τlow re-fitted; remembers where it was found to
// start the next search there.
class Profile {
 public:
  Profile(const std::vector<Linked>& decays, double logLowest)
      : decays_(decays), logLowest_(logLowest) {}

  double operator()(double energy) {
    const auto at = [&](double y) { return TotalDeviance(decays_, energy, y); };
    const Least least = LeastNear(at, logLowest_, LogStep, std::log(ShortestReach),
                                  std::log(LongestReach), LogTolerance);
    logLowest_ = least.At;
    return least.Value;
  }
  double LogLowest() const { return logLowest_; }

 private:
  const std::vector<Linked>& decays_;
  double logLowest_;
};

// A weighted straight line through ln τ against 1/T − 1/Tlow, from the lone fits: the start.
struct Line {
  double Energy = 0.0;
  double LogLowest = 0.0;
  double EnergySigma = 0.0;
};

std::optional<Line> StartingLine(const std::vector<double>& x, const std::vector<double>& y,
                                 const std::vector<double>& w) {
  double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    sw += w[k];
    sx += w[k] * x[k];
    sy += w[k] * y[k];
    sxx += w[k] * x[k] * x[k];
    sxy += w[k] * x[k] * y[k];
  }
  const double spread = sw * sxx - sx * sx;
  if (!(spread > 0.0)) return std::nullopt;
  const double slope = (sw * sxy - sx * sy) / spread;
  return Line{slope * GasConstant, (sy - slope * sx) / sw, std::sqrt(sw / spread) * GasConstant};
}

// The energy on the side of `step` where the profile rises by the interval's deviance above
// `least`, found from the energy `from` of the least; none within reach.
std::optional<double> IntervalEnd(Profile& profile, double from, double least, double step,
                                  double tolerance) {
  const auto rise = [&](double energy) { return profile(energy) - least - Interval95Deviance; };
  double inner = from;
  double outer = from + step;
  while (std::abs(outer) <= LargestEnergy) {
    if (rise(outer) > 0.0) return CrossingOf(rise, inner, outer, tolerance);
    inner = outer;
    step *= 2.0;
    outer = from + step;
  }
  return std::nullopt;
}

}  // namespace

double LinkedLifetime(double lifetimeAtLowestNs, double activationEnergy, double temperatureC,
                      double lowestTemperatureC) {
  return lifetimeAtLowestNs * std::exp(activationEnergy / GasConstant *
                                       ReciprocalFromLowest(temperatureC, lowestTemperatureC));
}

std::optional<GlobalFit> FitGlobally(const std::vector<MeasuredDecay>& decays, bool pileUp) {
  std::vector<Linked> linked;
  std::vector<double> temperatures, logLifetimes, weights;
  for (const MeasuredDecay& decay : decays) {
    if (!IsFittable(decay)) continue;
    PreparedDecay prepared = PrepareDecay(decay, pileUp);
    const std::optional<LifetimeFit> alone = FitLifetime(prepared);
    if (!alone) continue;
    const double share = alone->DecaySigmaNs / alone->SigmaNs;
    linked.push_back(
        {std::move(prepared), 0.0, decay.Measurement, decay.TemperatureC, share * share});
    temperatures.push_back(decay.TemperatureC);
    logLifetimes.push_back(std::log(alone->LifetimeNs));
    const double relative = alone->SigmaNs / alone->LifetimeNs;
    weights.push_back(1.0 / (relative * relative));
  }
  if (linked.size() < 2) return std::nullopt;
  const double lowest = *std::min_element(temperatures.begin(), temperatures.end());
  std::vector<double> reciprocals;
  for (Linked& d : linked) {
    d.Reciprocal = ReciprocalFromLowest(d.TemperatureC, lowest);
    reciprocals.push_back(d.Reciprocal);
  }
  const std::optional<Line> start = StartingLine(reciprocals, logLifetimes, weights);
  if (!start || !std::isfinite(start->Energy) || !std::isfinite(start->EnergySigma))
    return std::nullopt;

  Profile profile(linked, start->LogLowest);
  const auto search = [&profile](double energy) { return profile(energy); };
  const double step = std::max(EnergyStep * start->EnergySigma, 1e-4);
  const Least least =
      LeastNear(search, start->Energy, step, -LargestEnergy, LargestEnergy, 1e-4 * step);
  GlobalFit fit;
  fit.ActivationEnergy = least.At;
  const double deviance = profile(least.At);
  if (!std::isfinite(deviance)) return std::nullopt;
  fit.LifetimeAtLowestNs = std::exp(profile.LogLowest());
  fit.LowestTemperatureC = lowest;
  const double curvature =
      (profile(least.At + step) - 2.0 * deviance + profile(least.At - step)) / (step * step);
  if (!(curvature > 0.0) || !std::isfinite(curvature)) return std::nullopt;
  fit.ActivationEnergySigma = std::sqrt(2.0 / curvature);
  const double sigma = fit.ActivationEnergySigma;
  fit.IntervalHigh = IntervalEnd(profile, least.At, deviance, 2.0 * sigma, 1e-4 * sigma);
  fit.IntervalLow = IntervalEnd(profile, least.At, deviance, -2.0 * sigma, 1e-4 * sigma);

  const double energy = fit.ActivationEnergy;
  for (const Linked& d : linked) {
    GlobalDecayFit decay;
    decay.Measurement = d.Measurement;
    decay.TemperatureC = d.TemperatureC;
    decay.LifetimeNs = LinkedLifetime(fit.LifetimeAtLowestNs, energy, d.TemperatureC, lowest);
    const AmplitudeFit there = FitAtLifetime(d.Prepared, decay.LifetimeNs);
    decay.Amplitude = there.Amplitude;
    decay.DecayLow = d.Prepared.DecayLow;
    decay.Expected = ExpectedCounts(d.Prepared, decay.LifetimeNs, decay.Amplitude);
    fit.Deviance += there.Deviance;
    fit.Decays.push_back(std::move(decay));
  }
  return fit;
}
