// The maximum-likelihood lifetime of one decay against decays drawn from a known law.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/advanced/lifetime_likelihood.h"
#include "synthetic_decays.h"

namespace {

// Without pile-up the lifetime and its error are those of a pure counting experiment: Köllner
// and Wolfrum's σ_τ/τ = F/√N for the fitted window of r = 41.2 ns / τ lifetimes.
TEST(LifetimeLikelihoodTest, UndistortedDecaysGiveTheLawsLifetimeWithTheCountingError) {
  struct Case {
    double lifetime;
    double counts;
  };
  for (const Case c : {Case{5.0, 1e6}, Case{2.0, 2e5}, Case{12.0, 5e5}}) {
    SCOPED_TRACE(c.lifetime);
    SyntheticSetup setup;
    setup.LifetimeNs = c.lifetime;
    setup.DecayCounts = c.counts;
    setup.DarkShare = 0.0;
    PoissonSource source(7);
    const MeasuredDecay decay = SyntheticDecay(setup, source);
    const auto fit = FitLifetime(decay, false);
    ASSERT_TRUE(fit);
    const double window = (decay.DecayHigh - decay.DecayLow + 1) * setup.ChannelWidth;
    const double expected =
        c.lifetime * KollnerWolfrumFactor(window / c.lifetime) / std::sqrt(c.counts);
    EXPECT_NEAR(fit->SigmaNs / expected, 1.0, 0.1);
    EXPECT_NEAR(fit->LifetimeNs, c.lifetime, 3.0 * fit->SigmaNs);
  }
}

// 9 % of the lamp pulses converted, a million counts: the pile-up in the model recovers the law
// to 0.3 %; a model without it reads short, by about 3.5 % for a lifetime of 12 ns in the 41 ns
// window, less for a shorter one.
TEST(LifetimeLikelihoodTest, PileUpInTheModelUndoesTheShortening) {
  struct Case {
    double lifetime;
    double leastShortfall;
    double mostShortfall;
  };
  for (const Case c : {Case{12.0, 0.03, 0.04}, Case{3.0, 0.02, 0.03}}) {
    SCOPED_TRACE(c.lifetime);
    SyntheticSetup setup;
    setup.LifetimeNs = c.lifetime;
    setup.PhotonsPerPulse = 0.09;
    PoissonSource source(11);
    const MeasuredDecay decay = SyntheticDecay(setup, source);
    const auto with = FitLifetime(decay, true);
    const auto without = FitLifetime(decay, false);
    ASSERT_TRUE(with && without);
    EXPECT_NEAR(with->LifetimeNs / c.lifetime, 1.0, 0.003);
    EXPECT_NEAR(with->LifetimeNs, c.lifetime, 3.0 * with->SigmaNs);
    const double shortfall = 1.0 - without->LifetimeNs / c.lifetime;
    EXPECT_GT(shortfall, c.leastShortfall);
    EXPECT_LT(shortfall, c.mostShortfall);
    EXPECT_GT(c.lifetime - without->LifetimeNs, 5.0 * without->SigmaNs);
  }
}

// What cannot be fitted is said so, never answered with a number made of nothing.
TEST(LifetimeLikelihoodTest, DecaysWithoutALifetimeCannotBeFitted) {
  PoissonSource source(3);
  const MeasuredDecay good = SyntheticDecay(SyntheticSetup{}, source);
  struct Case {
    const char* name;
    void (*spoil)(MeasuredDecay&);
  };
  const Case cases[] = {
      {"no counts", [](MeasuredDecay& d) { d.Decay = {}; }},
      {"flat decay", [](MeasuredDecay& d) { std::fill(d.Decay.begin(), d.Decay.end(), 40); }},
      {"flat prompt", [](MeasuredDecay& d) { std::fill(d.Prompt.begin(), d.Prompt.end(), 7); }},
      {"no calibration", [](MeasuredDecay& d) { d.TimeCalibration = 0.0; }},
      {"ranges out of order", [](MeasuredDecay& d) { d.DecayLow = d.BackgroundLow; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeasuredDecay decay = good;
    c.spoil(decay);
    EXPECT_FALSE(FitLifetime(decay, true));
    EXPECT_FALSE(FitLifetime(decay, false));
  }
}

}  // namespace
