#include "model/classwork/lifetime_best_fit.h"

#include <algorithm>
#include <cmath>

#include "model/analysis/lifetime_fit.h"

namespace {

// The search runs over x = ln(τ / ns), so its steps and its tolerance are relative.
const double LowestX = std::log(0.1);
const double HighestX = std::log(100.0);
const double FirstStep = std::log(1.05);
constexpr double GoldenRatio = 1.618033988749895;
constexpr double GoldenSection = 0.3819660112501051;  // 2 − golden ratio
constexpr double Tolerance = 1e-5;                    // in x: 0.001 % of the lifetime
constexpr int MostSteps = 100;

// The reduced chi-squared of the analysis at the lifetime e^x.
class ChiSquaredOfLifetime {
 public:
  explicit ChiSquaredOfLifetime(const TDecayAnalysis& analysis) : curve_(analysis) {}

  double operator()(double x) const { return curve_(std::exp(x)); }

 private:
  ChiSquaredCurve curve_;
};

struct Point {
  double X;
  double Value;
};

// Three points low < middle < high with the middle no higher than either end (an end may be
// the edge of the search), found by walking downhill from the start.
struct Bracket {
  Point Low;
  Point Middle;
  Point High;
};

Bracket Downhill(const ChiSquaredOfLifetime& f, double start) {
  Point a{start, f(start)};
  const double next = start + FirstStep <= HighestX ? start + FirstStep : start - FirstStep;
  Point b{next, f(next)};
  if (b.Value > a.Value) std::swap(a, b);  // walk from a to b, downhill
  const double direction = b.X > a.X ? 1.0 : -1.0;
  for (;;) {
    const double edge = direction > 0 ? HighestX : LowestX;
    const double x = std::clamp(b.X + GoldenRatio * (b.X - a.X), LowestX, HighestX);
    const Point c{x, f(x)};
    if (c.Value > b.Value || x == edge) {
      if (c.Value <= b.Value) return {b, c, c};  // the minimum lies at the edge
      return direction > 0 ? Bracket{a, b, c} : Bracket{c, b, a};
    }
    a = b;
    b = c;
  }
}

// Brent's method: parabolic steps through the three best points while they behave, golden-
// section steps otherwise, always inside the shrinking bracket [low, high].
Point Narrow(const ChiSquaredOfLifetime& f, const Bracket& bracket) {
  double low = bracket.Low.X;
  double high = bracket.High.X;
  Point best = bracket.Middle;  // the least value so far
  Point second = best;          // the second least
  Point third = best;           // the previous second least
  double step = 0.0;
  double stepBefore = 0.0;
  for (int n = 0; n < MostSteps; ++n) {
    const double middle = 0.5 * (low + high);
    if (std::abs(best.X - middle) <= 2 * Tolerance - 0.5 * (high - low)) break;
    bool parabolic = false;
    if (std::abs(stepBefore) > Tolerance) {
      const double r = (best.X - second.X) * (best.Value - third.Value);
      double q = (best.X - third.X) * (best.Value - second.Value);
      double p = (best.X - third.X) * q - (best.X - second.X) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::abs(q);
      const double earlier = stepBefore;
      stepBefore = step;
      if (std::abs(p) < std::abs(0.5 * q * earlier) && p > q * (low - best.X) &&
          p < q * (high - best.X)) {
        step = p / q;
        const double u = best.X + step;
        if (u - low < 2 * Tolerance || high - u < 2 * Tolerance)
          step = std::copysign(Tolerance, middle - best.X);
        parabolic = true;
      }
    }
    if (!parabolic) {
      stepBefore = best.X >= middle ? low - best.X : high - best.X;
      step = GoldenSection * stepBefore;
    }
    const double x = best.X + (std::abs(step) >= Tolerance ? step : std::copysign(Tolerance, step));
    const Point u{x, f(x)};
    if (u.Value <= best.Value) {
      (u.X >= best.X ? low : high) = best.X;
      third = second;
      second = best;
      best = u;
    } else {
      (u.X < best.X ? low : high) = u.X;
      if (u.Value <= second.Value || second.X == best.X) {
        third = second;
        second = u;
      } else if (u.Value <= third.Value || third.X == best.X || third.X == second.X) {
        third = u;
      }
    }
  }
  return best;
}

}  // namespace

std::optional<BestFit> FitBestLifetime(TDecayAnalysis& analysis) {
  if (!IsValidCalibration(analysis.TimeCalibration)) return std::nullopt;
  if (!IsValidEstimate(analysis.LifetimeEstimate) && EstimateLifetime(analysis))
    return std::nullopt;
  const ChiSquaredOfLifetime chiSquared(analysis);
  const Point best =
      Narrow(chiSquared, Downhill(chiSquared, std::log(double{analysis.LifetimeEstimate})));
  return BestFit{static_cast<float>(std::exp(best.X)), static_cast<float>(best.Value)};
}
