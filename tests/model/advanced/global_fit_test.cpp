// The global fit against decays drawn at several temperatures from a known temperature law.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "model/advanced/global_fit.h"
#include "synthetic_decays.h"

namespace {

constexpr double GasConstant = 0.008314472;  // kJ/(mol K)

struct ClassSetup {
  double Energy = 20.0;            // kJ/mol
  double LifetimeAtLowest = 5.77;  // ns
  std::vector<double> Temperatures{20.0, 30.0, 40.0, 50.0};
  double Counts = 3e5;
  double PhotonsPerPulse = 0.09;
  double DarkShare = 0.02;
  double PromptBackground = 1.0;  // counts per channel
};

double LawLifetime(const ClassSetup& c, double temperatureC) {
  const double lowest = c.Temperatures.front() + 273.0;
  return c.LifetimeAtLowest *
         std::exp(c.Energy / GasConstant * (1.0 / (temperatureC + 273.0) - 1.0 / lowest));
}

std::vector<MeasuredDecay> Drawn(const ClassSetup& c, std::uint64_t seed) {
  PoissonSource source(seed);
  std::vector<MeasuredDecay> decays;
  for (std::size_t k = 0; k < c.Temperatures.size(); ++k) {
    SyntheticSetup setup;
    setup.Measurement = static_cast<int>(k) + 1;
    setup.TemperatureC = c.Temperatures[k];
    setup.LifetimeNs = LawLifetime(c, c.Temperatures[k]);
    setup.DecayCounts = c.Counts;
    setup.PhotonsPerPulse = c.PhotonsPerPulse;
    setup.DarkShare = c.DarkShare;
    setup.PromptBackground = c.PromptBackground;
    decays.push_back(SyntheticDecay(setup, source));
  }
  return decays;
}

// The error of Ea that counting alone allows: each lifetime to Köllner and Wolfrum's
// σ_τ/τ = F/√N, propagated through a weighted straight line of ln τ against 1/T.
double CountingLimitOfEnergy(const ClassSetup& c, double windowNs) {
  double sw = 0.0, sx = 0.0, sxx = 0.0;
  for (const double t : c.Temperatures) {
    const double relative =
        KollnerWolfrumFactor(windowNs / LawLifetime(c, t)) / std::sqrt(c.Counts);
    const double w = 1.0 / (relative * relative);
    const double x = 1.0 / (t + 273.0);
    sw += w;
    sx += w * x;
    sxx += w * x * x;
  }
  return GasConstant * std::sqrt(sw / (sw * sxx - sx * sx));
}

// Without dark counts the decays' own counting is nearly all the noise there is: the error is
// the counting limit's.
TEST(GlobalFitTest, RecoversTheLawWithAnHonestError) {
  const ClassSetup truth{.DarkShare = 0.0, .PromptBackground = 0.0};
  const std::vector<MeasuredDecay> decays = Drawn(truth, 21);
  const GlobalFitOutcome outcome = FitGlobally(decays, true);
  const std::optional<GlobalFit>& fit = outcome.Fit;
  ASSERT_TRUE(fit);
  EXPECT_FALSE(outcome.Failure);
  EXPECT_TRUE(outcome.LeftOut.empty());
  EXPECT_TRUE(fit->Restarts.empty());
  const double sigma = fit->ActivationEnergySigma;
  const double window = (decays[0].DecayHigh - decays[0].DecayLow + 1) * decays[0].TimeCalibration;
  EXPECT_NEAR(sigma / CountingLimitOfEnergy(truth, window), 1.0, 0.2);
  EXPECT_NEAR(fit->ActivationEnergy, truth.Energy, 3.0 * sigma);
  EXPECT_NEAR(fit->LifetimeAtLowestNs, truth.LifetimeAtLowest, 0.005 * truth.LifetimeAtLowest);
  EXPECT_EQ(fit->LowestTemperatureC, 20.0);
  // The profile is nearly a parabola here: its 3.84 interval is about ±1.96 σ and holds the truth.
  ASSERT_TRUE(fit->IntervalLow && fit->IntervalHigh);
  EXPECT_NEAR(fit->ActivationEnergy - *fit->IntervalLow, 1.96 * sigma, 0.1 * sigma);
  EXPECT_NEAR(*fit->IntervalHigh - fit->ActivationEnergy, 1.96 * sigma, 0.1 * sigma);
  EXPECT_LT(*fit->IntervalLow, truth.Energy);
  EXPECT_GT(*fit->IntervalHigh, truth.Energy);
  ASSERT_EQ(fit->Decays.size(), decays.size());
  for (std::size_t k = 0; k < decays.size(); ++k) {
    const GlobalDecayFit& d = fit->Decays[k];
    EXPECT_EQ(d.Measurement, decays[k].Measurement);
    EXPECT_NEAR(d.LifetimeNs, LawLifetime(truth, d.TemperatureC), 0.01 * d.LifetimeNs);
    EXPECT_EQ(d.Expected.size(), static_cast<std::size_t>(ChannelCount - d.DecayLow + 1));
    // Drawn from the model itself: each deviance within its expected spread.
    EXPECT_FALSE(IsFar(d.Goodness)) << d.Goodness.Deviance << " against " << d.Goodness.Expected;
  }
  EXPECT_FALSE(IsFar(fit->Goodness));
}

// The same class without pile-up in the model: every lifetime short by a similar share, so Ea
// moves less than the lifetimes do, yet the lifetime at the lowest temperature reads short.
TEST(GlobalFitTest, WithoutPileUpTheLifetimesReadShort) {
  const ClassSetup truth;
  const std::optional<GlobalFit> fit = FitGlobally(Drawn(truth, 21), false).Fit;
  ASSERT_TRUE(fit);
  EXPECT_LT(fit->LifetimeAtLowestNs, 0.98 * truth.LifetimeAtLowest);
}

// Each failure names its cause; a decay that cannot be fitted alone is listed as such.
TEST(GlobalFitTest, SaysWhyItCannotFit) {
  ClassSetup one;
  one.Temperatures = {30.0};
  ClassSetup close;
  close.Temperatures = {30.0, 34.0};  // the results screen's fit needs 5 °C between them too
  const std::vector<MeasuredDecay> empty;
  const struct {
    const char* Name;
    std::vector<MeasuredDecay> Decays;
    GlobalFitFailure Failure;
  } cases[] = {
      {"none", empty, GlobalFitFailure::TooFewDecays},
      {"one", Drawn(one, 5), GlobalFitFailure::TooFewDecays},
      {"4 °C apart", Drawn(close, 5), GlobalFitFailure::TemperaturesTooClose},
  };
  for (const auto& c : cases) {
    const GlobalFitOutcome outcome = FitGlobally(c.Decays, true);
    EXPECT_FALSE(outcome.Fit) << c.Name;
    EXPECT_EQ(outcome.Failure, c.Failure) << c.Name;
  }
  std::vector<MeasuredDecay> spoiled = Drawn(ClassSetup{.Temperatures = {20.0, 40.0, 60.0}}, 5);
  spoiled[1].Decay = {};
  const GlobalFitOutcome outcome = FitGlobally(spoiled, true);
  EXPECT_TRUE(outcome.Fit);
  ASSERT_EQ(outcome.LeftOut.size(), 1u);
  EXPECT_EQ(outcome.LeftOut[0].Measurement, 2);
  EXPECT_EQ(outcome.LeftOut[0].Reason, LeftOutReason::NotFittable);
  spoiled.pop_back();
  EXPECT_EQ(FitGlobally(spoiled, true).Failure, GlobalFitFailure::TooFewDecays);
}

}  // namespace
