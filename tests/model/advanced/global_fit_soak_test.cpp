// Whether the global fit's Ea, its standard error and its 95 % interval mean what they say, in
// the regimes students reach: simulated classes recorded through the lab session (the engine
// counts, the notebook keeps the temperatures and lamp pulses), analysed with the calibration as
// typed and the decay range started where the regime says, and fitted with the pile-up in the
// model. Each regime is a test of its own (ctest runs them side by side) and prints its figures
// for the guide.
//
// Every regime asserts five figures: the share of intervals that hold the true Ea, the misses
// below and above it (each 2.5 % of classes for a right interval), and the mean and rms of the
// pulls (Ea − true) / σ (0 and 1 for a right standard error). The bounds come from the binomial
// and normal spread at the regime's class count, each with a false-alarm chance of 0.05 %, so that
// all 4 × 5 of them together raise a false alarm for a right fit at most once in a hundred seeds
// (Bonferroni). Besides, every decay recorded is linked and every class is fitted. The seed is
// printed; VOSTRELIN_SOAK_SEED chooses another, and VOSTRELIN_SOAK_CLASSES another number of
// classes per regime (the bounds follow it).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "lab_recorded_class.h"
#include "model/advanced/global_fit.h"
#include "model/common/random.h"
#include "soak_bounds.h"
#include "support/scratch_folder.h"

namespace {

constexpr unsigned DefaultSeed = 61094;
constexpr int DefaultClasses = 400;  // per regime
constexpr double FamilyFalseAlarm = 0.01;
constexpr int AssertionsPerRegime = 5;
constexpr double IntervalShare = 0.95;
constexpr double MissShare = (1.0 - IntervalShare) / 2.0;  // on either side

struct SoakRegime {
  const char* Name;
  RangeStart Start;
  bool PromptsPiledUp;  // prompts at 5 or 10 % conversion ("ND 0.3" or no filter), else some 1 %
};

constexpr SoakRegime Regimes[] = {
    {"RangeBeforeTheRise", RangeStart::BeforeRise, false},
    {"RangeAtThePromptsTenPercentPoint", RangeStart::AtTenPercent, false},
    {"RangeAtThePromptsPeak", RangeStart::AtPeak, false},
    {"PromptsPiledUp", RangeStart::BeforeRise, true},
};
constexpr int RegimeCount = static_cast<int>(std::size(Regimes));
constexpr double AssertionFalseAlarm = FamilyFalseAlarm / (RegimeCount * AssertionsPerRegime);

// The environment variable's whole number, or the default when it is not set.
unsigned long Chosen(const char* variable, unsigned long otherwise) {
  const char* chosen = std::getenv(variable);
  if (chosen == nullptr || *chosen == '\0') return otherwise;
  return std::strtoul(chosen, nullptr, 10);
}

// One class's session as its supervisor set it and its student measured it: Ea as a session
// holds it, three to five temperatures spread over at least 10 °C of 20..60, decays through
// 8 or 16 nm windows (some 5 or 12 % of the pulses converted) for 2 to 6 s, the calibration
// typed to three, four or five decimals.
ClassSession DrawClass(const SoakRegime& regime, std::mt19937& draw) {
  ClassSession c;
  c.ActivationEnergy = std::uniform_real_distribution<float>(1.0f, 10.0f)(draw);
  c.LifetimeAtMinTemp = std::uniform_real_distribution<float>(3.0f, 10.0f)(draw);
  const int count = std::uniform_int_distribution<int>(3, 5)(draw);
  std::vector<int> all(41);
  for (int t = 0; t <= 40; ++t) all[t] = 20 + t;
  do {
    std::shuffle(all.begin(), all.end(), draw);
    c.Temperatures.assign(all.begin(), all.begin() + count);
    std::sort(c.Temperatures.begin(), c.Temperatures.end());
  } while (c.Temperatures.back() - c.Temperatures.front() < 10);
  c.DecayBandpass = std::uniform_int_distribution<int>(4, 5)(draw);
  c.DecayTicks = 10 * std::uniform_int_distribution<int>(2, 6)(draw);
  const char* typed[] = {"0.011", "0.0113", "0.01132"};
  c.TypedCalibration = typed[std::uniform_int_distribution<int>(0, 2)(draw)];
  c.Start = regime.Start;
  // Prompts of some 1.2 million counts: 120 s through "ND 1.0"; 24 s through "ND 0.3"; 12 s
  // without a filter.
  if (regime.PromptsPiledUp) {
    c.PromptFilter = std::uniform_int_distribution<int>(1, 2)(draw);
    c.PromptTicks = c.PromptFilter == 1 ? 120 : 240;
  }
  return c;
}

struct RegimeFigures {
  int Classes = 0;
  int Failed = 0;  // classes the global fit gave no Ea or standard error for
  int Decays = 0;
  int Unlinked = 0;  // decays recorded with a temperature that the fit's reading did not take
  int Covered = 0;
  int MissedBelow = 0;  // the interval lies wholly below the true Ea
  int MissedAbove = 0;
  std::vector<double> Pulls;
  double PromptConversions = 0.0;  // summed over the classes
  double DecayConversions = 0.0;

  double MeanPull() const {
    double sum = 0.0;
    for (const double p : Pulls) sum += p;
    return Pulls.empty() ? 0.0 : sum / static_cast<double>(Pulls.size());
  }
  double RmsPull() const {
    double sum = 0.0;
    for (const double p : Pulls) sum += p * p;
    return Pulls.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(Pulls.size()));
  }
};

// An interval end the fit did not find lies beyond the search's reach: that side holds any Ea.
void Tally(const GlobalFitOutcome& outcome, double energy, RegimeFigures& figures) {
  ++figures.Classes;
  const std::optional<GlobalFit>& fit = outcome.Fit;
  if (!fit || !(fit->ActivationEnergySigma > 0.0)) {
    ++figures.Failed;
    std::printf("  class %d: no fit (cause %d)\n", figures.Classes,
                outcome.Failure ? static_cast<int>(*outcome.Failure) : -1);
    return;
  }
  figures.Pulls.push_back((fit->ActivationEnergy - energy) / fit->ActivationEnergySigma);
  if (fit->IntervalHigh && *fit->IntervalHigh < energy)
    ++figures.MissedBelow;
  else if (fit->IntervalLow && *fit->IntervalLow > energy)
    ++figures.MissedAbove;
  else
    ++figures.Covered;
}

class GlobalFitSoakTest : public ::testing::TestWithParam<SoakRegime> {};

TEST_P(GlobalFitSoakTest, IntervalsAndErrorsHoldTheTrueEnergy) {
  const SoakRegime& regime = GetParam();
  const auto seed = static_cast<unsigned>(Chosen("VOSTRELIN_SOAK_SEED", DefaultSeed));
  const int classes =
      std::max(1, static_cast<int>(Chosen("VOSTRELIN_SOAK_CLASSES", DefaultClasses)));
  // The regime's own streams: the classes' draws and the engine's counting.
  const auto index = static_cast<unsigned>(
      std::find_if(std::begin(Regimes), std::end(Regimes),
                   [&](const SoakRegime& r) { return std::strcmp(r.Name, regime.Name) == 0; }) -
      std::begin(Regimes));
  std::seed_seq streams{seed, index};
  std::array<std::uint32_t, 2> seeds{};
  streams.generate(seeds.begin(), seeds.end());
  std::mt19937 draw(seeds[0]);
  SeedRandom(seeds[1]);
  const ScratchFolder folder;

  RegimeFigures figures;
  for (int k = 0; k < classes; ++k) {
    const ClassSession c = DrawClass(regime, draw);
    const RecordedClass recorded = RecordThroughLabSession(c, "Sessions");
    figures.Decays += static_cast<int>(recorded.Decays.size());
    figures.Unlinked += static_cast<int>(c.Temperatures.size() - recorded.Decays.size());
    figures.PromptConversions += recorded.PromptConversions;
    figures.DecayConversions += recorded.DecayConversions;
    Tally(FitGlobally(recorded.Decays, true), c.ActivationEnergy, figures);
  }

  const int fitted = figures.Classes - figures.Failed;
  const CountBounds covered = BinomialBounds(fitted, IntervalShare, AssertionFalseAlarm);
  const CountBounds missed = BinomialBounds(fitted, MissShare, AssertionFalseAlarm);
  const ValueBounds mean = MeanPullBounds(fitted, AssertionFalseAlarm);
  const ValueBounds rms = RmsPullBounds(fitted, AssertionFalseAlarm);
  std::printf(
      "%s, seed %u: %d classes (%d not fitted), %d decays; conversions per pulse: prompts "
      "%.4f, decays %.4f\n"
      "  %d of %d intervals hold the true Ea (%.1f %%; bounds %d..%d); missed below %d, above "
      "%d (bounds %d..%d)\n"
      "  pulls (Ea - true) / sigma: mean %+.3f (bounds %+.3f..%+.3f), rms %.3f (bounds "
      "%.3f..%.3f)\n",
      regime.Name, seed, figures.Classes, figures.Failed, figures.Decays,
      figures.PromptConversions / figures.Classes, figures.DecayConversions / figures.Classes,
      figures.Covered, fitted, 100.0 * figures.Covered / std::max(fitted, 1), covered.Least,
      covered.Most, figures.MissedBelow, figures.MissedAbove, missed.Least, missed.Most,
      figures.MeanPull(), mean.Least, mean.Most, figures.RmsPull(), rms.Least, rms.Most);

  EXPECT_EQ(figures.Unlinked, 0);
  EXPECT_EQ(figures.Failed, 0);
  EXPECT_GE(figures.Covered, covered.Least);
  EXPECT_LE(figures.Covered, covered.Most);
  for (const int misses : {figures.MissedBelow, figures.MissedAbove}) {
    EXPECT_GE(misses, missed.Least);
    EXPECT_LE(misses, missed.Most);
  }
  EXPECT_GE(figures.MeanPull(), mean.Least);
  EXPECT_LE(figures.MeanPull(), mean.Most);
  EXPECT_GE(figures.RmsPull(), rms.Least);
  EXPECT_LE(figures.RmsPull(), rms.Most);
}

INSTANTIATE_TEST_SUITE_P(Regimes, GlobalFitSoakTest, ::testing::ValuesIn(Regimes),
                         [](const ::testing::TestParamInfo<SoakRegime>& named) {
                           return std::string(named.param.Name);
                         });

}  // namespace
