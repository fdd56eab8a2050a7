#include "model/results/arrhenius_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Synthetic lifetimes that follow Arrhenius exactly: τ(T) = τ0 exp(Ea / (R T)), T in kelvin.
constexpr double Ea = 40.0;      // kJ/mol
constexpr double Tau0 = 2.0e-6;  // ns
constexpr double R = 0.008314472;

double Tau(double temperatureC) {
  return Tau0 * std::exp(Ea / (R * (temperatureC + 273.15)));
}

std::vector<LifetimeAtTemperature> Lifetimes(const std::vector<double>& temperaturesC,
                                             double relativeSigma) {
  std::vector<LifetimeAtTemperature> lifetimes;
  int m = 1;
  for (double t : temperaturesC) {
    const double tau = Tau(t);
    lifetimes.push_back({m++, t, tau, relativeSigma * tau});
  }
  return lifetimes;
}

const std::vector<double> Temperatures{10.0, 20.0, 30.0, 40.0, 50.0};

}  // namespace

TEST(FitArrhenius, ExactLifetimesGiveTheActivationEnergyExactly) {
  // Ea = 40 kJ/mol makes τ fall from about 48 ns at 10 °C to 5.8 ns at 50 °C.
  const ArrheniusFit fit = FitArrhenius(Lifetimes(Temperatures, 0.01), 10.0);
  ASSERT_TRUE(fit.Fitted);
  EXPECT_EQ(fit.Points.size(), 5u);
  EXPECT_NEAR(fit.ActivationEnergy, Ea, 1e-9);
  // The slope in kelvin per unit of 1000/T is −Ea / (1000 R) = −4810.88... / 1000.
  EXPECT_NEAR(fit.Slope, -Ea / (1000.0 * R), 1e-12);
  EXPECT_NEAR(fit.LifetimeAtMinTempNs, Tau(10.0), 1e-9 * Tau(10.0));
  // ln(1/τ) with τ in seconds: the point at 10 °C.
  EXPECT_NEAR(fit.Points[0].LnRate, -std::log(Tau(10.0) * 1e-9), 1e-12);
  EXPECT_NEAR(fit.Points[0].InverseTemperature, 1000.0 / 283.15, 1e-12);
  EXPECT_DOUBLE_EQ(fit.Points[0].Sigma, 0.01);

  // With equal σ the slope's uncertainty is σ / √Σ(x − x̄)².
  double mean = 0.0;
  for (const ArrheniusPoint& p : fit.Points) mean += p.InverseTemperature / 5.0;
  double spread = 0.0;
  for (const ArrheniusPoint& p : fit.Points)
    spread += (p.InverseTemperature - mean) * (p.InverseTemperature - mean);
  EXPECT_NEAR(fit.SlopeSigma, 0.01 / std::sqrt(spread), 1e-9);
  EXPECT_NEAR(fit.ActivationEnergySigma, fit.SlopeSigma * 1000.0 * R, 1e-12);
}

// Lifetimes scattered by their stated uncertainty: Ea comes back within its stated uncertainty
// as often as a normal error says, and that uncertainty is the real spread of the fits.
TEST(FitArrhenius, NoisyLifetimesGiveEaWithinItsStatedUncertainty) {
  std::mt19937 generator(20261212);
  std::normal_distribution<double> normal;
  constexpr int Runs = 4000;
  const std::vector<double> relativeSigmas{0.01, 0.02, 0.005, 0.03, 0.01};
  int withinOneSigma = 0;
  double sumSquares = 0.0;
  double statedSigma = 0.0;
  for (int run = 0; run < Runs; ++run) {
    std::vector<LifetimeAtTemperature> lifetimes;
    for (std::size_t i = 0; i < Temperatures.size(); ++i) {
      const double tau = Tau(Temperatures[i]) * std::exp(relativeSigmas[i] * normal(generator));
      lifetimes.push_back({int(i) + 1, Temperatures[i], tau, relativeSigmas[i] * tau});
    }
    const ArrheniusFit fit = FitArrhenius(lifetimes, 10.0);
    ASSERT_TRUE(fit.Fitted);
    const double error = fit.ActivationEnergy - Ea;
    if (std::abs(error) < fit.ActivationEnergySigma) ++withinOneSigma;
    sumSquares += error * error;
    statedSigma = fit.ActivationEnergySigma;
  }
  // About 0.3 kJ/mol here; the weights depend only on the relative σ, so every run states it.
  EXPECT_NEAR(statedSigma, 0.3, 0.1);
  EXPECT_NEAR(std::sqrt(sumSquares / Runs), statedSigma, 0.05 * statedSigma);
  EXPECT_NEAR(double(withinOneSigma) / Runs, 0.683, 0.025);
}

TEST(FitArrhenius, NeedsTwoLifetimesAtLeast5DegreesApart) {
  const char* const tooFew =
      "The activation energy needs two or more analysed decays at temperatures at least 5 °C "
      "apart.";
  const char* const tooClose =
      "The analysed decays lie within 5 °C of each other: analyse one at a temperature at least "
      "5 °C away.";
  const struct {
    std::vector<double> temperatures;
    const char* missing;
  } cases[] = {
      {{}, tooFew},
      {{25.0}, tooFew},
      {{25.0, 29.99}, tooClose},
      {{20.0, 21.0, 22.0, 24.9}, tooClose},
      {{25.0, 30.0}, ""},
      {{30.0, 25.0, 27.0}, ""},
  };
  for (const auto& c : cases) {
    const ArrheniusFit fit = FitArrhenius(Lifetimes(c.temperatures, 0.01), 10.0);
    EXPECT_EQ(fit.Missing, c.missing) << c.temperatures.size() << " lifetimes";
    EXPECT_EQ(fit.Fitted, fit.Missing.empty());
    EXPECT_EQ(fit.Points.size(), c.temperatures.size());  // shown even before the fit
    if (fit.Fitted) {
      EXPECT_NEAR(fit.ActivationEnergy, Ea, 1e-8);
    }
  }
}

// An edited notebook's uncertainties can be so small that the weights 1/σ² overflow.
TEST(FitArrhenius, WeightsBeyondDoublesGiveNoLineButKeepThePoints) {
  const ArrheniusFit fit = FitArrhenius(Lifetimes(Temperatures, 1e-300), 10.0);
  EXPECT_FALSE(fit.Fitted);
  EXPECT_EQ(fit.Missing, NoFiniteLine);
  EXPECT_EQ(fit.Points.size(), Temperatures.size());
}
