#include "model/results/arrhenius_fit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NanosecondsPerSecond = 1e9;

double InverseTemperature(double temperatureC) {
  return 1000.0 / (temperatureC + ZeroCelsius);
}

ArrheniusPoint PointOf(const LifetimeAtTemperature& lifetime) {
  return {lifetime.Measurement, InverseTemperature(lifetime.TemperatureC),
          -std::log(lifetime.LifetimeNs / NanosecondsPerSecond),
          lifetime.LifetimeSigmaNs / lifetime.LifetimeNs};
}

std::string MissingFor(const std::vector<LifetimeAtTemperature>& lifetimes) {
  if (lifetimes.size() < 2) return TooFewLifetimesText;
  const auto [coldest, warmest] = std::minmax_element(
      lifetimes.begin(), lifetimes.end(),
      [](const auto& a, const auto& b) { return a.TemperatureC < b.TemperatureC; });
  if (warmest->TemperatureC - coldest->TemperatureC < LeastTemperatureSpread)
    return TemperaturesTooCloseText;
  return {};
}

}  // namespace

double ActivationEnergyOfSlope(double slope) {
  // y = ln A − (Ea / R) (1/T) = ln A − (Ea / (1000 R)) x with x = 1000/T, so the slope is
  // −Ea / (1000 R) in kelvin and Ea = −slope × 1000 K × R, in kJ/mol with R in kJ/(mol K).
  return -slope * 1000.0 * GasConstant;
}

ArrheniusFit FitArrhenius(const std::vector<LifetimeAtTemperature>& lifetimes,
                          double minTemperatureC) {
  ArrheniusFit fit;
  fit.MinTemperatureC = minTemperatureC;
  for (const LifetimeAtTemperature& lifetime : lifetimes) fit.Points.push_back(PointOf(lifetime));
  fit.Missing = MissingFor(lifetimes);
  if (!fit.Missing.empty()) return fit;

  // Weighted sums; with Δ = S Sxx − Sx², slope = (S Sxy − Sx Sy) / Δ, intercept =
  // (Sxx Sy − Sx Sxy) / Δ, and the slope's variance S / Δ.
  double s = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
  for (const ArrheniusPoint& p : fit.Points) {
    const double w = 1.0 / (p.Sigma * p.Sigma);
    s += w;
    sx += w * p.InverseTemperature;
    sy += w * p.LnRate;
    sxx += w * p.InverseTemperature * p.InverseTemperature;
    sxy += w * p.InverseTemperature * p.LnRate;
  }
  const double delta = s * sxx - sx * sx;
  fit.Fitted = true;
  fit.Slope = (s * sxy - sx * sy) / delta;
  fit.SlopeSigma = std::sqrt(s / delta);
  fit.Intercept = (sxx * sy - sx * sxy) / delta;
  fit.ActivationEnergy = ActivationEnergyOfSlope(fit.Slope);
  fit.ActivationEnergySigma = std::abs(ActivationEnergyOfSlope(fit.SlopeSigma));
  const double lnRate = fit.Intercept + fit.Slope * InverseTemperature(minTemperatureC);
  fit.LifetimeAtMinTempNs = std::exp(-lnRate) * NanosecondsPerSecond;
  // Uncertainties so small that the weights overflow, or temperatures so far apart in size that
  // Δ cancels, leave no line in double precision.
  const bool finite = std::isfinite(fit.Slope) && std::isfinite(fit.SlopeSigma) &&
                      std::isfinite(fit.Intercept) && std::isfinite(fit.LifetimeAtMinTempNs);
  if (!finite)
    return {.Points = fit.Points, .Missing = NoFiniteLine, .MinTemperatureC = minTemperatureC};
  return fit;
}
