// The maximum-likelihood lifetime of one decay against decays drawn from a known law.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/advanced/bounded_search.h"
#include "model/advanced/goodness_of_fit.h"
#include "model/advanced/lifetime_likelihood.h"
#include "synthetic_decays.h"

namespace {

// One Poisson channel's deviance 2 (m − n + n ln(n / m)): its mean and variance against sums
// over the Poisson distribution worked out apart (with ln Γ, in double precision), and the
// series 1 + 1/(6m) and 2 + 2/(3m) at many counts.
TEST(GoodnessOfFitTest, AChannelsDevianceHasThePoissonMeanAndVariance) {
  const struct {
    double Mean;
    double Expected;
    double Variance;
  } cases[] = {{0.01, 0.0922417, 0.5242637}, {0.1, 0.4740978, 0.8604018},
               {1.0, 1.1468056, 1.3646019},  {5.0, 1.0466770, 2.2667831},
               {30.0, 1.0057537, 2.0238701}, {1000.0, 1.0001668, 2.0006680}};
  for (const auto& c : cases) {
    const DevianceMoments moments = ChannelDevianceMoments(c.Mean);
    EXPECT_NEAR(moments.Mean, c.Expected, 1e-6) << c.Mean;
    EXPECT_NEAR(moments.Variance, c.Variance, 1e-5) << c.Mean;
  }
  EXPECT_EQ(ChannelDevianceMoments(0.0).Mean, 0.0);
  // Far: more than 4 standard deviations above the expectation; the errors then scale by
  // sqrt(D / E[D]), never below 1.
  EXPECT_FALSE(IsFar({1000.0 + 4.0 * 40.0, 1000.0, 1600.0}));
  EXPECT_TRUE(IsFar({1000.0 + 4.01 * 40.0, 1000.0, 1600.0}));
  EXPECT_DOUBLE_EQ(ErrorScale({4000.0, 1000.0, 1600.0}), 2.0);
  EXPECT_DOUBLE_EQ(ErrorScale({900.0, 1000.0, 1600.0}), 1.0);
}

// Decays drawn from the model's own law: the deviance of each fit lies about its expectation at
// the fitted counts as a standard normal does (mean 0 within 0.65, 3.5 standard errors of 30
// draws; rms within 0.6 to 1.4, three of its standard errors), and no fit is flagged as far.
TEST(GoodnessOfFitTest, TheDevianceOfAFitThatIsRightLiesAboutItsExpectation) {
  constexpr int Decays = 30;
  SyntheticSetup setup;
  setup.DecayCounts = 2e5;
  PoissonSource source(314159);
  double sum = 0.0;
  double squares = 0.0;
  for (int k = 0; k < Decays; ++k) {
    const auto fit = FitLifetime(SyntheticDecay(setup, source), false);
    ASSERT_TRUE(fit);
    const GoodnessOfFit& g = fit->Goodness;
    EXPECT_FALSE(IsFar(g)) << g.Deviance << " against " << g.Expected;
    const double z = (g.Deviance - g.Expected) / std::sqrt(g.Variance);
    sum += z;
    squares += z * z;
  }
  const double mean = sum / Decays;
  const double rms = std::sqrt(squares / Decays);
  std::printf("deviance against its expectation over %d decays: mean %.3f, rms %.3f sigma\n",
              Decays, mean, rms);
  EXPECT_NEAR(mean, 0.0, 0.65);
  EXPECT_GT(rms, 0.6);
  EXPECT_LT(rms, 1.4);
}

// A least the search can only find at a bound is said to lie there: f = x falls towards low.
TEST(BoundedSearchTest, ALeastHeldAtABoundIsNoLeast) {
  const Least falling = LeastNear([](double x) { return x; }, 0.5, 1e-3, 0.0, 1.0, 1e-9);
  EXPECT_TRUE(falling.AtBound);
  const Least inside =
      LeastNear([](double x) { return (x - 0.3) * (x - 0.3); }, 0.5, 1e-3, 0.0, 1.0, 1e-9);
  EXPECT_FALSE(inside.AtBound);
  EXPECT_NEAR(inside.At, 0.3, 1e-6);
}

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

// The prompt and the background levels are counted too, and the model takes them as recorded.
// Over decays drawn again and again with their prompts, the lifetimes scatter as far as the
// standard error says, prompt and all: a weak prompt under a long decay scatters them several
// times further than the decay's own counts allow. Under a short decay, far past the prompt
// its background's noise, reconvolved, takes the sum below zero where the decay holds a dark
// count or two: no light is expected there, and the fit is not thrown by it.
TEST(LifetimeLikelihoodTest, TheErrorHoldsTheNoiseOfTheRecordedPrompt) {
  struct Case {
    const char* name;
    double lifetime;
    double decayCounts;
    double promptCounts;
    double darkShare;
    double leastWidening;  // of the error, over the decay's own counting error
    double leastSpread;    // of the lifetimes, in standard errors: where the floor holds light
                           // at zero, the error is cautious
  };
  const Case cases[] = {{"weak prompt", 8.0, 1e5, 2e4, 1e-4, 2.0, 0.75},
                        {"few dark counts", 2.0, 2e5, 5e5, 1e-5, 1.0, 0.6}};
  constexpr int Decays = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SyntheticSetup setup;
    setup.LifetimeNs = c.lifetime;
    setup.DecayCounts = c.decayCounts;
    setup.PromptCounts = c.promptCounts;
    setup.PromptBackground = 0.3;
    setup.DarkShare = c.darkShare;
    double sum = 0.0, squares = 0.0, sigma = 0.0, widening = 0.0;
    for (int k = 0; k < Decays; ++k) {
      PoissonSource source(100 + k);
      const auto fit = FitLifetime(SyntheticDecay(setup, source), false);
      ASSERT_TRUE(fit);
      EXPECT_NEAR(fit->LifetimeNs, c.lifetime, 4.0 * fit->SigmaNs);
      sum += fit->LifetimeNs;
      squares += fit->LifetimeNs * fit->LifetimeNs;
      sigma += fit->SigmaNs / Decays;
      widening += fit->SigmaNs / fit->DecaySigmaNs / Decays;
    }
    const double mean = sum / Decays;
    const double spread = std::sqrt(squares / Decays - mean * mean);
    EXPECT_GE(spread / sigma, c.leastSpread);
    EXPECT_LE(spread / sigma, 1.3);
    EXPECT_GE(widening, c.leastWidening);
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
