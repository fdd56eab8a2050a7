#pragma once

#include <string>
#include <vector>

#include "model/common/physical_constants.h"

// The temperature law of the lifetime: the decay rate k = 1/τ follows Arrhenius,
// ln k = ln A − Ea / (R T), so ln(1/τ) against 1000/T is a straight line whose slope gives the
// activation energy.

// Kelvin at 0 degrees Celsius: the exact offset, as a student's own analysis takes it (the
// simulation's temperature law rounds it to 273, which moves Ea by about 0.1 %).
constexpr double ZeroCelsius = 273.15;
// Apart by less than this (degrees Celsius), the temperatures cannot fix a slope.
constexpr double LeastTemperatureSpread = 5.0;
// What a fit of the lifetimes against temperature says when it has too few of them, or when they
// lie too close together (also the advanced analysis's global fit).
constexpr const char* TooFewLifetimesText =
    "The activation energy needs two or more analysed decays at temperatures at least 5 °C apart.";
constexpr const char* TemperaturesTooCloseText =
    "The analysed decays lie within 5 °C of each other: analyse one at a temperature at least "
    "5 °C away.";
// What the fit says when the recorded values give no line in finite numbers.
constexpr const char* NoFiniteLine =
    "The recorded temperatures and uncertainties give no line: check them in the notebook.";

// One analysed decay: its lifetime with its statistical uncertainty at the sample temperature.
struct LifetimeAtTemperature {
  int Measurement = 0;
  double TemperatureC = 0.0;
  double LifetimeNs = 0.0;
  double LifetimeSigmaNs = 0.0;
};

// One point of the plot: x = 1000/T with T in kelvin, y = ln(1/τ) with τ in seconds, and y's
// standard uncertainty σ = σ_τ / τ (the same whatever the unit of τ).
struct ArrheniusPoint {
  int Measurement = 0;
  double InverseTemperature = 0.0;  // 1000/T, 1/K
  double LnRate = 0.0;              // ln(1/τ), τ in s
  double Sigma = 0.0;
};

struct ArrheniusFit {
  std::vector<ArrheniusPoint> Points;
  bool Fitted = false;
  std::string Missing;  // what the fit still needs, when not fitted
  // The weighted straight line y = Intercept + Slope x and the slope's standard uncertainty.
  double Slope = 0.0;  // K (per unit of 1000/T)
  double SlopeSigma = 0.0;
  double Intercept = 0.0;
  double ActivationEnergy = 0.0;  // kJ/mol
  double ActivationEnergySigma = 0.0;
  double MinTemperatureC = 0.0;      // the session's lowest temperature
  double LifetimeAtMinTempNs = 0.0;  // the line's lifetime there
};

// Fits ln(1/τ) against 1000/T by least squares with weights 1/σ² (σ as the points'), once there
// are two or more lifetimes at temperatures at least LeastTemperatureSpread apart; else says in
// plain words what is missing. The slope's uncertainty is the one the stated σ give.
ArrheniusFit FitArrhenius(const std::vector<LifetimeAtTemperature>& lifetimes,
                          double minTemperatureC);

// The activation energy, kJ/mol, from the slope of ln(1/τ) against 1000/T.
double ActivationEnergyOfSlope(double slope);
