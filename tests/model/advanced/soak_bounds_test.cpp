// The soak's acceptance bounds against tables: exact binomial tails and chi-squared quantiles.

#include "soak_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SoakBoundsTest, BinomialBoundsLeaveAtMostTheFalseAlarmInTheTails) {
  // Summed from the binomial's terms apart from this code: at 1,000 classes and 5 % the 95 %
  // share lies in 936..963; at 400 classes and 0.05 %, 363..393, and 2.5 % misses in 1..22.
  struct Case {
    int N;
    double P;
    double FalseAlarm;
    int Least;
    int Most;
  };
  for (const Case& c : {Case{1000, 0.95, 0.05, 936, 963}, Case{400, 0.95, 5e-4, 363, 393},
                        Case{400, 0.025, 5e-4, 1, 22}}) {
    const CountBounds bounds = BinomialBounds(c.N, c.P, c.FalseAlarm);
    EXPECT_EQ(bounds.Least, c.Least) << c.N << " " << c.P;
    EXPECT_EQ(bounds.Most, c.Most) << c.N << " " << c.P;
  }
}

TEST(SoakBoundsTest, PullBoundsFollowTheNormalAndChiSquaredQuantiles) {
  // z(0.975) = 1.95996; chi-squared with 100 degrees of freedom: 74.222 and 129.561 at 2.5 and
  // 97.5 %.
  const ValueBounds mean = MeanPullBounds(100, 0.05);
  EXPECT_NEAR(mean.Most, 0.195996, 1e-5);
  EXPECT_NEAR(mean.Least, -0.195996, 1e-5);
  const ValueBounds rms = RmsPullBounds(100, 0.05);
  EXPECT_NEAR(rms.Least, std::sqrt(74.222 / 100.0), 0.002);
  EXPECT_NEAR(rms.Most, std::sqrt(129.561 / 100.0), 0.002);
  // A handful of pulls: no lower bound, rather than none at all.
  EXPECT_EQ(RmsPullBounds(3, 5e-4).Least, 0.0);
}

}  // namespace
