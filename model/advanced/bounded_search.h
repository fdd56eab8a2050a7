#pragma once

#include <functional>

// One-dimensional searches inside fixed bounds, for the likelihood fits. Both are deterministic
// and evaluate the function only inside [low, high].

// The x in [low, high] where f is least (Brent's parabolic and golden-section search), to within
// tolerance in x. f may return +infinity where it has no value.
double LeastOf(const std::function<double(double)>& f, double low, double high, double tolerance);

// The least of a smooth f near start, by Newton steps on central differences of width step
// (each step at most 20 widths), for functions nearly quadratic about their least; falls back
// to LeastOf over [low, high] where f is not convex about the point reached. Stops when a step
// is below tolerance. Also gives f at the least and its curvature there, and whether the least
// lies at a bound (within a step of low or high): there f still falls towards the bound, and the
// point is no least of f but of the bounds.
struct Least {
  double At = 0.0;
  double Value = 0.0;
  double Curvature = 0.0;  // 0 when the fallback found it
  bool AtBound = false;
};
Least LeastNear(const std::function<double(double)>& f, double start, double step, double low,
                double high, double tolerance);

// An x in [low, high] where f changes sign, to within tolerance in x, given f(low) and f(high)
// of opposite signs (false position, Illinois variant).
double CrossingOf(const std::function<double(double)>& f, double low, double high,
                  double tolerance);
