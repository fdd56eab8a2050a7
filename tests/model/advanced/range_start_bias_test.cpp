// Whether the likelihood lifetime depends on where the student starts the decay range: decays
// drawn from a known law (a Gaussian response, exp(−t/τ), Poisson counts), fitted with the range
// starting before the response's rise, at its 10 % point, ten channels later and at its peak.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "model/advanced/lifetime_likelihood.h"
#include "synthetic_decays.h"

namespace {

constexpr int Decays = 200;

// The channel where the expected response first reaches a tenth of its peak: the Gaussian is at
// a tenth sqrt(2 ln 10) standard deviations before its centre.
int TenPercentPoint(const SyntheticSetup& setup) {
  return static_cast<int>(
      std::ceil(setup.ResponseCentre - std::sqrt(2.0 * std::log(10.0)) * setup.ResponseWidth));
}

// τ = 5 ns, half a million counts, a prompt of two million. A reconvolution that starts at the
// range's first channel leaves out the excitation before it: here its mean pulls were −0.3, −2.1
// and −3.6 σ at the 10 % point, ten channels later and at the peak. Over 200 decays the mean pull
// of a fit that does not depend on the start is 0 within ±0.07 (one standard error); the bound
// ±0.15 is about two of those, so the seed is fixed (with another, the four starts, drawn on the
// same decays, raise a false alarm a few times in a hundred).
TEST(RangeStartBiasTest, TheLifetimeDoesNotDependOnWhereTheDecayRangeStarts) {
  SyntheticSetup setup;
  setup.DecayCounts = 5e5;
  const int tenPercent = TenPercentPoint(setup);
  const int peak = static_cast<int>(setup.ResponseCentre);
  struct Start {
    const char* Name;
    int Channel;
    double PullSum = 0.0;
  };
  std::vector<Start> starts{{"before the rise", tenPercent - 20},
                            {"at the 10 % point", tenPercent},
                            {"ten channels later", tenPercent + 10},
                            {"at the peak", peak}};
  PoissonSource source(20270114);
  for (int k = 0; k < Decays; ++k) {
    MeasuredDecay decay = SyntheticDecay(setup, source);
    for (Start& start : starts) {
      decay.DecayLow = start.Channel;
      const auto fit = FitLifetime(decay, false);
      ASSERT_TRUE(fit) << start.Name;
      start.PullSum += (fit->LifetimeNs - setup.LifetimeNs) / fit->SigmaNs;
    }
  }
  for (const Start& start : starts) {
    const double mean = start.PullSum / Decays;
    std::printf("range from channel %d (%s): mean (tau - true) / sigma %+.3f over %d decays\n",
                start.Channel, start.Name, mean, Decays);
    EXPECT_NEAR(mean, 0.0, 0.15) << start.Name;
  }
}

}  // namespace
