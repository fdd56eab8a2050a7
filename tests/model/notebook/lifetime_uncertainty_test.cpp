#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "model/notebook/lifetime_uncertainty.h"
#include "session/session_record.h"

namespace {

// The factor for a continuous window of width r lifetimes (Köllner and Wolfrum's closed form).
double ContinuousFactor(double r) {
  return 1.0 / std::sqrt(1.0 - r * r * std::exp(r) / std::pow(std::expm1(r), 2));
}

TEST(LifetimeUncertaintyFactor, ManyChannelsGiveThePublishedContinuousValues) {
  // 1.098 at T = 5τ is Köllner and Wolfrum's value; the others follow from their closed form.
  EXPECT_NEAR(LifetimeUncertaintyFactor(10.0, 2.0, 4096), 1.098, 0.001);
  for (const double r : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0})
    EXPECT_NEAR(LifetimeUncertaintyFactor(r * 3.0, 3.0, 4096) / ContinuousFactor(r), 1.0, 1e-4)
        << "r = " << r;
}

TEST(LifetimeUncertaintyFactor, TendsToOneForAWindowFarLongerThanTheLifetime) {
  EXPECT_NEAR(LifetimeUncertaintyFactor(100.0, 1.0, 4096), 1.0, 1e-3);
  EXPECT_NEAR(LifetimeUncertaintyFactor(400.0, 2.0, 4096), 1.0, 1e-3);
}

TEST(LifetimeUncertaintyFactor, TwoChannelsAreABinomialCount) {
  // Two channels of width T/2: p1 = 1 / (1 + e^-a), a = T / (2τ), and the binomial information
  // gives F = 1 / (a √(p1 (1 − p1))): 2.25525 for T = 2τ.
  EXPECT_NEAR(LifetimeUncertaintyFactor(4.0, 2.0, 2), 2.25525, 1e-5);
}

TEST(LifetimeUncertaintyFactor, MatchesTheSpreadOfRepeatedFewChannelFits) {
  // Repeated experiments of N photons from an exponential truncated to T = 3τ and counted in 8
  // channels, each fitted by maximum likelihood (the mean channel matched to its expectation):
  // the spread of the fitted lifetimes is τ F / √N.
  constexpr double Tau = 2.0;
  constexpr double Window = 6.0;
  constexpr int Channels = 8;
  constexpr int Photons = 2000;
  constexpr int Experiments = 2000;
  const double width = Window / Channels;
  const auto expectedMean = [&](double tau) {
    const double a = width / tau;
    return 1.0 / std::expm1(a) - Channels / std::expm1(Channels * a);
  };
  std::mt19937_64 generator(1992);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const double kept = -std::expm1(-Window / Tau);
  std::vector<double> fitted;
  for (int e = 0; e < Experiments; ++e) {
    double sum = 0.0;
    for (int n = 0; n < Photons; ++n) {
      const double t = -Tau * std::log1p(-uniform(generator) * kept);
      sum += std::min(std::floor(t / width), Channels - 1.0);
    }
    const double mean = sum / Photons;
    double low = 0.01;  // the expected mean channel grows with the lifetime
    double high = 1000.0;
    for (int step = 0; step < 100; ++step) {
      const double middle = std::sqrt(low * high);
      (expectedMean(middle) < mean ? low : high) = middle;
    }
    fitted.push_back(low);
  }
  double average = 0.0;
  for (const double tau : fitted) average += tau / Experiments;
  double variance = 0.0;
  for (const double tau : fitted) variance += (tau - average) * (tau - average) / (Experiments - 1);
  const double observedFactor = std::sqrt(variance) / Tau * std::sqrt(double{Photons});
  EXPECT_NEAR(observedFactor / LifetimeUncertaintyFactor(Window, Tau, Channels), 1.0, 0.06);
}

TEST(LifetimeUncertaintyFactor, HasNoFiniteValueWithoutInformation) {
  EXPECT_TRUE(std::isinf(LifetimeUncertaintyFactor(5.0, 1.0, 1)));
  EXPECT_TRUE(std::isnan(LifetimeUncertaintyFactor(0.0, 1.0, 100)));
  EXPECT_TRUE(std::isnan(LifetimeUncertaintyFactor(5.0, 0.0, 100)));
  EXPECT_TRUE(std::isnan(LifetimeUncertaintyFactor(5.0, 1.0, 0)));
}

TEST(LifetimeSigma, IsTheLifetimeTimesTheFactorOverTheRootOfTheCounts) {
  // 1000 channels of 0.01 ns for τ = 2 ns: T = 5τ, F = 1.098; 10000 counts.
  const std::optional<double> sigma = LifetimeSigmaNs(2.0, 0.01, 1000, 10000.0);
  ASSERT_TRUE(sigma.has_value());
  EXPECT_NEAR(*sigma, 2.0 * 1.0981 / 100.0, 2e-5);
  EXPECT_FALSE(LifetimeSigmaNs(2.0, 0.01, 1000, 0.0).has_value());
  EXPECT_FALSE(LifetimeSigmaNs(2.0, 0.0, 1000, 100.0).has_value());
  EXPECT_FALSE(LifetimeSigmaNs(0.0, 0.01, 1000, 100.0).has_value());
  EXPECT_FALSE(LifetimeSigmaNs(2.0, 0.01, 1, 100.0).has_value());
}

TEST(DecayCountsAboveBackground, TakesTheMeanBackgroundFromEveryChannelOfTheDecayRange) {
  auto record = std::make_unique<TSessionRecord>();
  constexpr int M = 4;
  Histogram& decay = record->DecayCounts[M];
  for (int i = 1; i <= ChannelCount; ++i) decay[i] = 7;
  decay[1] = 5;  // background channels 1..4 hold 5, 7, 7, 9: mean 7
  decay[4] = 9;
  for (int i = 11; i <= 20; ++i) decay[i] = 7 + i;  // 11 + 12 + ... + 20 = 155 above it
  record->AnaBackgroundLow[M] = 1;
  record->AnaBackgroundHigh[M] = 4;
  record->AnaDecayLow[M] = 11;
  record->AnaDecayHigh[M] = 20;
  EXPECT_DOUBLE_EQ(DecayCountsAboveBackground(*record, M), 155.0);
}

}  // namespace
