#include "model/classwork/lifetime_best_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/analysis/lifetime_fit.h"

namespace {

constexpr double Calibration = 0.05;  // ns per channel
constexpr double Lifetime = 3.7;      // ns
constexpr int PromptPeak = 200;
constexpr double PromptWidth = 5;  // channels, standard deviation
constexpr double PromptHeight = 1e5;
constexpr double PromptBackground = 10;
constexpr double DecayBackground = 5;

// A decay without noise: a Gaussian prompt on a flat background, and the decay its convolution
// with e^(−t/τ) on another flat background, summed channel by channel from the first channel
// and rounded to whole counts (a rounding far below the counts' own noise).
std::unique_ptr<TDecayAnalysis> NoiselessDecay() {
  auto a = std::make_unique<TDecayAnalysis>();
  const double q = std::exp(-Calibration / Lifetime);
  double decaying = 0.0;
  for (int c = 1; c <= ChannelCount; ++c) {
    const double prompt =
        PromptHeight * std::exp(-0.5 * std::pow((c - PromptPeak) / PromptWidth, 2));
    decaying = decaying * q + prompt;
    a->Prompt[c] = static_cast<std::int32_t>(std::lround(prompt + PromptBackground));
    a->Decay[c] = static_cast<std::int32_t>(std::lround(decaying * 0.3 + DecayBackground));
  }
  a->BackgroundLow = 20;
  a->BackgroundHigh = 120;
  a->DecayLow = 170;  // six widths before the peak
  a->DecayHigh = 1400;
  a->TimeCalibration = static_cast<float>(Calibration);
  return a;
}

// From a start far below, near or far above, the best fit finds the decay's own lifetime.
TEST(LifetimeBestFit, FindsTheLifetimeOfANoiselessDecayFromAnyStart) {
  for (const float start : {0.2f, 3.0f, 60.0f}) {
    SCOPED_TRACE(start);
    auto analysis = NoiselessDecay();
    analysis->LifetimeEstimate = start;
    const auto best = FitBestLifetime(*analysis);
    ASSERT_TRUE(best);
    EXPECT_NEAR(best->LifetimeNs, Lifetime, 1e-4 * Lifetime);
  }
}

// The double-precision chi-squared the search walks is the analysis's own but for the floats'
// rounding (away from the best fit, where the residuals are not themselves rounding).
TEST(LifetimeBestFit, TheSearchedChiSquaredIsTheAnalysisOwn) {
  auto analysis = NoiselessDecay();
  const ChiSquaredCurve curve(*analysis);
  for (const double lifetime : {0.5, 3.0, 4.5, 40.0}) {
    SCOPED_TRACE(lifetime);
    analysis->LifetimeEstimate = static_cast<float>(lifetime);
    ASSERT_FALSE(AnalyseDecay(*analysis));
    EXPECT_NEAR(curve(analysis->LifetimeEstimate), analysis->ChiSquared,
                1e-4 * analysis->ChiSquared);
  }
}

TEST(LifetimeBestFit, NoneWithoutAValidCalibration) {
  auto analysis = NoiselessDecay();
  analysis->TimeCalibration = 0.0f;
  EXPECT_FALSE(FitBestLifetime(*analysis));
}

}  // namespace
