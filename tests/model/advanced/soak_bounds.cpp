#include "soak_bounds.h"

#include <algorithm>
#include <cmath>

namespace {

// The z beyond which a standard normal lies with the chance `tail` (one side), by bisection on
// the complementary error function.
double NormalQuantile(double tail) {
  double low = 0.0;
  double high = 40.0;
  for (int step = 0; step < 200; ++step) {
    const double middle = (low + high) / 2.0;
    (0.5 * std::erfc(middle / std::sqrt(2.0)) > tail ? low : high) = middle;
  }
  return (low + high) / 2.0;
}

double BinomialChance(int n, double p, int k) {
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                  k * std::log(p) + (n - k) * std::log1p(-p));
}

}  // namespace

CountBounds BinomialBounds(int n, double p, double falseAlarm) {
  const double tail = falseAlarm / 2.0;
  CountBounds bounds{0, n};
  // Least: the first count whose lower tail, itself included, passes the tail's share.
  for (double below = 0.0; bounds.Least < n; ++bounds.Least) {
    below += BinomialChance(n, p, bounds.Least);
    if (below > tail) break;
  }
  for (double above = 0.0; bounds.Most > 0; --bounds.Most) {
    above += BinomialChance(n, p, bounds.Most);
    if (above > tail) break;
  }
  return bounds;
}

ValueBounds MeanPullBounds(int n, double falseAlarm) {
  const double half = NormalQuantile(falseAlarm / 2.0) / std::sqrt(static_cast<double>(n));
  return {-half, half};
}

ValueBounds RmsPullBounds(int n, double falseAlarm) {
  const double z = NormalQuantile(falseAlarm / 2.0);
  const double spread = 2.0 / (9.0 * n);
  // The chi-squared quantile over n is (1 − spread ± z sqrt(spread))³, never below 0 (a handful
  // of classes takes the lower one there); the rms its square root.
  const auto rms = [&](double side) {
    return std::pow(std::max(0.0, 1.0 - spread + side * z * std::sqrt(spread)), 1.5);
  };
  return {rms(-1.0), rms(1.0)};
}
