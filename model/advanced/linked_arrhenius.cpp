/*
 * Puts the global fit's law on the Arrhenius axes: x = 1000/T at each linked decay's temperature,
 * and y from turning x back into °C and taking ln(1/τ) of the law's lifetime there.
 */
#include "model/advanced/linked_arrhenius.h"

#include <cmath>

namespace {

constexpr double SecondsPerNanosecond = 1e-9;

double InverseTemperature(double temperatureC) {
  return 1000.0 / (temperatureC + ZeroCelsius);
}

}  // namespace

double LinkedLnRate(const GlobalFit& fit, double inverseTemperature) {
  const double temperatureC = 1000.0 / inverseTemperature - ZeroCelsius;
  const double lifetimeNs = LinkedLifetime(fit.LifetimeAtLowestNs, fit.ActivationEnergy,
                                           temperatureC, fit.LowestTemperatureC);
  // Nanoseconds become seconds, then ln(1/τ) = −ln τ: a 10 ns lifetime gives −ln(1e-8) ≈ 18.42.
  return -std::log(lifetimeNs * SecondsPerNanosecond);
}

std::vector<ArrheniusPoint> LinkedArrheniusPoints(const GlobalFit& fit) {
  std::vector<ArrheniusPoint> points;
  for (const GlobalDecayFit& decay : fit.Decays) {
    const double x = InverseTemperature(decay.TemperatureC);
    points.push_back({decay.Measurement, x, LinkedLnRate(fit, x), 0.0});
  }
  return points;
}
