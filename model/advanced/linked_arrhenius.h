#pragma once

#include <vector>

#include "model/advanced/global_fit.h"
#include "model/results/arrhenius_fit.h"

// The global fit's lifetimes on the results screen's Arrhenius axes: x = 1000/T with T in kelvin
// from the exact 273.15 K, y = ln(1/τ) with τ in seconds.

// ln(1/τ) of the law the global fit found, at x = 1000/T.
double LinkedLnRate(const GlobalFit& fit, double inverseTemperature);

// One point per linked decay, at its temperature, on the law; σ is 0 (the law's points carry
// the fit's error in Ea, not their own).
std::vector<ArrheniusPoint> LinkedArrheniusPoints(const GlobalFit& fit);
