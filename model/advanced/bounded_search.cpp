/*
 * Three bounded one-dimensional searches. LeastOf uses Brent's parabolic and golden steps;
 * CrossingOf uses false position with Illinois halving. LeastNear tries Newton steps on central
 * differences and hands over to LeastOf when the curvature is not positive or its steps run out.
 * Every loop has a fixed step limit, so each call ends even when the tolerance is never met.
 */
#include "model/advanced/bounded_search.h"

#include <algorithm>
#include <cmath>

namespace {

// The fraction of the bracket taken by a golden step, about 0.382 of the longer side.
constexpr double GoldenStep = 0.3819660112501051;  // (3 - sqrt(5)) / 2
constexpr int MostSteps = 200;
constexpr int MostNewtonSteps = 30;
// A Newton move is capped at this many widths; for example, a step of 0.01 moves at most 0.2 per
// iteration.
constexpr double LongestNewtonStep = 20.0;  // central-difference widths

}  // namespace

double LeastOf(const std::function<double(double)>& f, double low, double high, double tolerance) {
  double a = low;
  double b = high;
  double x = a + GoldenStep * (b - a);
  double w = x;
  double v = x;
  double fx = f(x);
  double fw = fx;
  double fv = fx;
  double d = 0.0;
  double e = 0.0;
  for (int step = 0; step < MostSteps; ++step) {
    const double middle = 0.5 * (a + b);
    const double tol1 = tolerance / 3.0 + 1e-12 * std::abs(x);
    const double tol2 = 2.0 * tol1;
    // Stops once the bracket is at most 4·tol1 wide and x lies within 2·tol1 of its middle.
    if (std::abs(x - middle) <= tol2 - 0.5 * (b - a)) break;
    bool golden = true;
    // A parabola is tried only after a large enough earlier step and with all three values finite.
    // An infinite f, meaning no value, forces a golden step.
    if (std::abs(e) > tol1 && std::isfinite(fx) && std::isfinite(fw) && std::isfinite(fv)) {
      // A parabola through x, w and v.
      double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2.0 * (q - r);
      if (q > 0.0) p = -p;
      q = std::abs(q);
      const double previous = e;
      e = d;
      // The parabolic step is kept only if it is under half the step before last and lands
      // strictly inside (a, b).
      if (std::abs(p) < std::abs(0.5 * q * previous) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = x < middle ? tol1 : -tol1;
        golden = false;
      }
    }
    if (golden) {
      e = (x < middle ? b : a) - x;
      d = GoldenStep * e;
    }
    // The search never evaluates f closer than tol1 to x, since such a point could not be told
    // apart from x.
    const double u = std::abs(d) >= tol1 ? x + d : x + (d > 0.0 ? tol1 : -tol1);
    const double fu = f(u);
    // A new best point moves the bracket end on the far side up to the old x, and the history
    // shifts from x to w to v.
    if (fu <= fx) {
      (u < x ? b : a) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  return x;
}

double CrossingOf(const std::function<double(double)>& f, double low, double high,
                  double tolerance) {
  // False position with the Illinois halving: the end kept twice has its value halved, so both
  // ends close in.
  double a = low;
  double b = high;
  double fa = f(a);
  double fb = f(b);
  for (int step = 0; step < MostSteps && std::abs(b - a) > tolerance; ++step) {
    // The secant through the two ends' values.
    double x = b - fb * (b - a) / (fb - fa);
    // Falls back to the midpoint when the secant point is not finite or lies outside the current
    // ends.
    if (!std::isfinite(x) || !(x > std::min(a, b) && x < std::max(a, b))) x = 0.5 * (a + b);
    const double fx = f(x);
    if (fx == 0.0) return x;
    if ((fx < 0.0) != (fb < 0.0)) {
      a = b;
      fa = fb;
    } else {
      // When the same end is kept twice, its value is halved, which pulls the next secant point
      // towards that end.
      fa *= 0.5;
    }
    b = x;
    fb = fx;
  }
  return b;
}

Least LeastNear(const std::function<double(double)>& f, double start, double step, double low,
                double high, double tolerance) {
  const auto atBound = [&](double x) { return x <= low + step || x >= high - step; };
  // The start is clamped so that x ± step always stays within [low, high].
  double x = std::clamp(start, low + step, high - step);
  for (int k = 0; k < MostNewtonSteps; ++k) {
    const double centre = f(x);
    const double below = f(x - step);
    const double above = f(x + step);
    const double curvature = (above - 2.0 * centre + below) / (step * step);
    // A curvature that is not positive or not finite means a Newton step would not head for a
    // least, so the loop breaks to the fallback.
    if (!(curvature > 0.0) || !std::isfinite(curvature)) break;
    const double move = std::clamp(-(above - below) / (2.0 * step) / curvature,
                                   -LongestNewtonStep * step, LongestNewtonStep * step);
    const double next = std::clamp(x + move, low + step, high - step);
    // Held at a bound by the clamp while the step still points beyond it: no least in reach.
    if (std::abs(next - x) < tolerance) return {next, f(next), curvature, atBound(next)};
    x = next;
  }
  // The fallback gives no curvature, so the result reports 0 there.
  const double at = LeastOf(f, low, high, tolerance);
  return {at, f(at), 0.0, atBound(at)};
}
