#include "model/advanced/global_fit.h"

#include <algorithm>
#include <cmath>

#include "model/advanced/bounded_search.h"
#include "model/advanced/lifetime_likelihood.h"
#include "model/common/physical_constants.h"
#include "model/results/arrhenius_fit.h"

namespace {

constexpr double LawZeroCelsius = 273.0;  // K, as the instrument's law takes it
constexpr double LogTolerance = 1e-9;     // in ln τlow
constexpr double LogStep = 1e-3;          // the central differences' width in ln τlow
constexpr double EnergyStep = 0.3;        // the same for Ea, in standard errors of the start
// A profile this far (in deviance) below the least found is lower, not the searches' rounding.
constexpr double LowerByMoreThan = 1e-2;

// 1/T − 1/Tlow in 1/K for temperatures in °C.
double ReciprocalFromLowest(double temperatureC, double lowestTemperatureC) {
  return 1.0 / (temperatureC + LawZeroCelsius) - 1.0 / (lowestTemperatureC + LawZeroCelsius);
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
    const Least least = LeastNear(at, logLowest_, LogStep, std::log(ShortestLowestLifetime),
                                  std::log(LongestLowestLifetime), LogTolerance);
    logLowest_ = least.At;
    atBound_ = least.AtBound;
    return least.Value;
  }
  double LogLowest() const { return logLowest_; }
  // Whether the last energy's τlow lay at an end of its reach.
  bool AtBound() const { return atBound_; }

 private:
  const std::vector<Linked>& decays_;
  double logLowest_;
  bool atBound_ = false;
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

// Looking out from the energy `from` of the least on the side of `step`: where the profile
// rises by the interval's deviance above `least` (none out to ±LargestEnergy), or an energy
// where it lies below the least, which was then not the best.
struct IntervalLook {
  std::optional<double> End;
  std::optional<double> Lower;
};

IntervalLook LookForIntervalEnd(Profile& profile, double from, double least, double step,
                                double tolerance) {
  const auto rise = [&](double energy) { return profile(energy) - least - Interval95Deviance; };
  double inner = from;
  for (double reach = step;; reach *= 2.0) {
    // The steps double out to the reach's end, which is looked at itself.
    const double outer = std::clamp(from + reach, -LargestEnergy, LargestEnergy);
    const double value = rise(outer);
    if (value < -Interval95Deviance - LowerByMoreThan) return {std::nullopt, outer};
    if (value > 0.0) return {CrossingOf(rise, inner, outer, tolerance), std::nullopt};
    if (std::abs(outer) >= LargestEnergy) return {};
    inner = outer;
  }
}

// The decays that can be fitted alone, with their lone lifetimes for the starting line; the
// others listed with their reason.
struct LoneFits {
  std::vector<Linked> Decays;
  std::vector<double> Temperatures, LogLifetimes, Weights;
};

LoneFits FitAlone(const std::vector<MeasuredDecay>& decays, bool pileUp,
                  std::vector<LeftOutDecay>& leftOut) {
  LoneFits lone;
  for (const MeasuredDecay& decay : decays) {
    if (!IsFittable(decay)) {
      leftOut.push_back({decay.Measurement, LeftOutReason::NotFittable});
      continue;
    }
    PreparedDecay prepared = PrepareDecay(decay, pileUp);
    const std::optional<LifetimeFit> alone = FitLifetime(prepared);
    if (!alone) {
      leftOut.push_back({decay.Measurement, LeftOutReason::CannotFitAlone});
      continue;
    }
    const double share = alone->DecaySigmaNs / alone->SigmaNs;
    lone.Decays.push_back(
        {std::move(prepared), 0.0, decay.Measurement, decay.TemperatureC, share * share});
    lone.Temperatures.push_back(decay.TemperatureC);
    lone.LogLifetimes.push_back(std::log(alone->LifetimeNs));
    const double relative = alone->SigmaNs / alone->LifetimeNs;
    lone.Weights.push_back(1.0 / (relative * relative));
  }
  return lone;
}

// Each decay's own lifetime, amplitude, expectation and deviance at the global fit.
void DescribeDecays(const std::vector<Linked>& linked, GlobalFit& fit) {
  std::vector<double> all;
  double deviance = 0.0;
  for (const Linked& d : linked) {
    GlobalDecayFit decay;
    decay.Measurement = d.Measurement;
    decay.TemperatureC = d.TemperatureC;
    decay.LifetimeNs = LinkedLifetime(fit.LifetimeAtLowestNs, fit.ActivationEnergy, d.TemperatureC,
                                      fit.LowestTemperatureC);
    const AmplitudeFit there = FitAtLifetime(d.Prepared, decay.LifetimeNs);
    decay.Amplitude = there.Amplitude;
    decay.DecayLow = d.Prepared.DecayLow;
    decay.Expected = ExpectedCounts(d.Prepared, decay.LifetimeNs, decay.Amplitude);
    decay.Goodness = GoodnessOf(there.Deviance, decay.Expected);
    deviance += there.Deviance;
    all.insert(all.end(), decay.Expected.begin(), decay.Expected.end());
    fit.Decays.push_back(std::move(decay));
  }
  fit.Goodness = GoodnessOf(deviance, all);
}

}  // namespace

double LinkedLifetime(double lifetimeAtLowestNs, double activationEnergy, double temperatureC,
                      double lowestTemperatureC) {
  return lifetimeAtLowestNs * std::exp(activationEnergy / GasConstant *
                                       ReciprocalFromLowest(temperatureC, lowestTemperatureC));
}

GlobalFitOutcome FitGlobally(const std::vector<MeasuredDecay>& decays, bool pileUp) {
  GlobalFitOutcome outcome;
  const auto fail = [&outcome](GlobalFitFailure failure) {
    outcome.Fit.reset();
    outcome.Failure = failure;
    return outcome;
  };
  LoneFits lone = FitAlone(decays, pileUp, outcome.LeftOut);
  std::vector<Linked>& linked = lone.Decays;
  if (linked.size() < 2) return fail(GlobalFitFailure::TooFewDecays);
  const auto [coldest, warmest] =
      std::minmax_element(lone.Temperatures.begin(), lone.Temperatures.end());
  if (*warmest - *coldest < LeastTemperatureSpread)
    return fail(GlobalFitFailure::TemperaturesTooClose);
  const double lowest = *coldest;
  std::vector<double> reciprocals;
  for (Linked& d : linked) {
    d.Reciprocal = ReciprocalFromLowest(d.TemperatureC, lowest);
    reciprocals.push_back(d.Reciprocal);
  }
  const std::optional<Line> start = StartingLine(reciprocals, lone.LogLifetimes, lone.Weights);
  if (!start || !std::isfinite(start->Energy) || !std::isfinite(start->EnergySigma))
    return fail(GlobalFitFailure::NotFinite);

  Profile profile(linked, start->LogLowest);
  const auto search = [&profile](double energy) { return profile(energy); };
  const double step = std::max(EnergyStep * start->EnergySigma, 1e-4);
  GlobalFit& fit = outcome.Fit.emplace();
  fit.LowestTemperatureC = lowest;
  double from = start->Energy;
  for (int restart = 0;; ++restart) {
    const Least least = LeastNear(search, from, step, -LargestEnergy, LargestEnergy, 1e-4 * step);
    if (least.AtBound) return fail(GlobalFitFailure::AtBound);
    fit.ActivationEnergy = least.At;
    const double deviance = profile(least.At);
    if (!std::isfinite(deviance)) return fail(GlobalFitFailure::NotFinite);
    if (profile.AtBound()) return fail(GlobalFitFailure::AtBound);
    const double logLowest = profile.LogLowest();
    const double curvature =
        (profile(least.At + step) - 2.0 * deviance + profile(least.At - step)) / (step * step);
    if (!(curvature > 0.0) || !std::isfinite(curvature)) return fail(GlobalFitFailure::NoCurvature);
    fit.ActivationEnergySigma = std::sqrt(2.0 / curvature);
    const double sigma = fit.ActivationEnergySigma;
    const IntervalLook high =
        LookForIntervalEnd(profile, least.At, deviance, 2.0 * sigma, 1e-4 * sigma);
    const IntervalLook low =
        high.Lower ? IntervalLook{}
                   : LookForIntervalEnd(profile, least.At, deviance, -2.0 * sigma, 1e-4 * sigma);
    const std::optional<double> lower = high.Lower ? high.Lower : low.Lower;
    if (lower && restart < MostRestarts) {
      fit.Restarts.push_back(*lower);
      from = *lower;
      continue;
    }
    fit.IntervalHigh = high.End;
    fit.IntervalLow = low.End;
    fit.LifetimeAtLowestNs = std::exp(logLowest);
    break;
  }
  DescribeDecays(linked, fit);
  return outcome;
}
