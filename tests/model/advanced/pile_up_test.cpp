// The counting rule's pile-up as the fits see it, against the photon counter's own table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "harness/engine_scenarios.h"
#include "model/advanced/pile_up.h"
#include "model/instrument/conversion_table.h"
#include "model/instrument/count_model.h"

namespace {

struct EngineDecay {
  std::vector<double> Chances;  // u_i: the undistorted chance per lamp pulse, [0] is channel 1
  std::vector<double> Shares;   // the counter's p_i / c, from its conversion table
};

// The typical decay through windows of the bandpass choice (1..6), as the counter sorts it.
EngineDecay CountedByEngine(int bandpass) {
  TInstrumentSettings settings;
  TSampleState sample;
  TypicalDecay(settings, sample);
  settings.Excitation.Bandpass = settings.Emission.Bandpass = bandpass;
  auto model = std::make_unique<TCountModel>();
  TConversionCarries carries;
  UpdateCountModel(settings, sample, false, *model, carries);
  auto table = std::make_unique<TConversionTable>();
  EXPECT_TRUE(BuildConversionTable(*model, settings.LampFrequency, *table));
  // The counter's per-pulse scales, written out here from its rates.
  const double pulsesPerSecond = settings.LampFrequency * 1000.0;
  const double a = model->SignalTacRate / (pulsesPerSecond * model->ResponseSum);
  const double b = model->DarkTacRate / (pulsesPerSecond * ChannelCount);
  EngineDecay decay;
  double converted = 0.0;
  for (int i = 1; i <= ChannelCount; ++i) converted += table->Probability[i];
  for (int i = 1; i <= ChannelCount; ++i) {
    decay.Chances.push_back(a * model->ChannelResponse[i] + b);
    decay.Shares.push_back(table->Probability[i] / converted);
  }
  return decay;
}

double Sum(const std::vector<double>& values) {
  double sum = 0.0;
  for (const double v : values) sum += v;
  return sum;
}

// Forward: the first-conversion shares are the counter's, channel for channel, at a low and a
// high conversion rate (4 and 32 nm windows: about 2 % and 20 % of the pulses convert).
// Backward: a histogram of exactly the expected counts gives back the
// counter's converted share c and, undone of its survival, the undistorted chances.
TEST(PileUpTest, SharesAndTheirInverseAgreeWithThePhotonCounter) {
  for (const int bandpass : {3, 6}) {
    SCOPED_TRACE(bandpass);
    const EngineDecay engine = CountedByEngine(bandpass);
    const double perPulse = Sum(engine.Chances);
    ASSERT_GT(perPulse, 0.001);
    const std::vector<double> shares = FirstConversionShares(engine.Chances);
    double survival = 1.0;
    for (const double u : engine.Chances) survival *= 1.0 - u;
    const double converted = 1.0 - survival;

    double worst = 0.0;
    const double peak = *std::max_element(engine.Shares.begin(), engine.Shares.end());
    for (int i = 0; i < ChannelCount; ++i)
      worst = std::max(worst, std::abs(shares[i] - engine.Shares[i]) / peak);
    EXPECT_LT(worst, 1e-6);

    constexpr double Total = 1.5e9;
    auto counts = std::make_unique<Histogram>();
    for (int i = 1; i <= ChannelCount; ++i)
      (*counts)[i] = static_cast<std::int32_t>(std::lround(Total * engine.Shares[i - 1]));
    double recorded = 0.0;
    for (const std::int32_t n : *counts) recorded += n;
    const CountedPileUp pileUp = PileUpOfCounts(*counts, recorded / perPulse);
    EXPECT_NEAR(pileUp.LossPerCount * recorded / converted, 1.0, 1e-5);
    worst = 0.0;
    const double chancePeak = *std::max_element(engine.Chances.begin(), engine.Chances.end());
    for (int i = 1; i <= ChannelCount; ++i) {
      const double undone = pileUp.LossPerCount * (*counts)[i] / pileUp.Survival[i];
      worst = std::max(worst, std::abs(undone - engine.Chances[i - 1]) / chancePeak);
    }
    EXPECT_LT(worst, 1e-5);
  }
}

TEST(PileUpTest, WithoutPulsesOrCountsTheHistogramIsTakenAsItIs) {
  auto counts = std::make_unique<Histogram>();
  (*counts)[10] = 5;
  for (const auto& [histogram, pulses] : {std::pair{Histogram{}, 1e6}, std::pair{*counts, 0.0}}) {
    const CountedPileUp pileUp = PileUpOfCounts(histogram, pulses);
    EXPECT_EQ(pileUp.LossPerCount, 0.0);
    EXPECT_EQ(pileUp.Survival[ChannelCount], 1.0);
  }
}

}  // namespace
