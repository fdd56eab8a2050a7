// What the advanced analysis screen says of the likelihood fits and the global fit, and where it
// puts the linked lifetimes on the Arrhenius axes.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/advanced/advanced_text.h"
#include "model/advanced/linked_arrhenius.h"

namespace {

GlobalFit FitOf(std::optional<double> low, std::optional<double> high) {
  GlobalFit fit;
  fit.ActivationEnergy = 6.2134;
  fit.ActivationEnergySigma = 0.0312;
  fit.IntervalLow = low;
  fit.IntervalHigh = high;
  fit.LifetimeAtLowestNs = 4.8123;
  fit.LowestTemperatureC = 20.0;
  return fit;
}

TEST(AdvancedTextTest, SaysTheIntervalWithEachOpenSideInWords) {
  const struct {
    std::optional<double> Low;
    std::optional<double> High;
    const char* Interval;
  } cases[] = {
      {6.1521, 6.2747, "95 % interval 6.152 to 6.275 kJ/mol"},
      {6.1521, std::nullopt,
       "95 % interval from 6.152 kJ/mol, no upper end found below 1000 kJ/mol"},
      {std::nullopt, 6.2747,
       "95 % interval up to 6.275 kJ/mol, no lower end found above -1000 kJ/mol"},
      {std::nullopt, std::nullopt, "95 % interval: no end found within ±1000 kJ/mol"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GlobalFitText(FitOf(c.Low, c.High)), std::string("Ea = 6.213 ± 0.031 kJ/mol, ") +
                                                       c.Interval +
                                                       ". Lifetime at 20.00 °C: 4.812 ns.");
}

// Each cause of a failed fit has its own words, beginning "Cannot fit: " and naming the cause.
TEST(AdvancedTextTest, NamesTheCauseOfAFailedFit) {
  const struct {
    GlobalFitFailure Failure;
    const char* Start;
  } cases[] = {
      {GlobalFitFailure::TooFewDecays,
       "Cannot fit: too few decays. The activation energy needs two or more analysed decays"},
      {GlobalFitFailure::TemperaturesTooClose,
       "Cannot fit: temperatures too close. The analysed decays lie within 5 °C of each other"},
      {GlobalFitFailure::NoCurvature, "Cannot fit: no curvature. "},
      {GlobalFitFailure::AtBound, "Cannot fit: a parameter at its bound. "},
      {GlobalFitFailure::NotFinite, "Cannot fit: the deviance has no finite value"},
  };
  for (const auto& c : cases) {
    GlobalFitOutcome outcome;
    outcome.Failure = c.Failure;
    EXPECT_EQ(GlobalFitText(outcome).rfind(c.Start, 0), 0u) << GlobalFitText(outcome);
  }
}

// The report: deviances beside their expectations; a far one said in words with the errors
// scaled by it; a restart; the decays left out and what is noted, pile-up notes only with the
// pile-up in the model.
TEST(AdvancedTextTest, ReportsTheGoodnessOfFitAndWhatWasLeftOut) {
  GlobalFitOutcome outcome;
  GlobalFit& fit = outcome.Fit.emplace(FitOf(6.0, 6.4));
  fit.Goodness = {3300.0, 3200.0, 6400.0};  // within 4 × 80 of its expectation
  fit.Decays = {{1, 20.0, 0.0, 0.0, 0, {}, {1650.0, 1600.0, 3200.0}},
                {2, 40.0, 0.0, 0.0, 0, {}, {1650.0 + 900.0, 1600.0, 3200.0}}};
  fit.Restarts = {7.25};
  outcome.LeftOut = {{4, LeftOutReason::CannotFitAlone}};
  LinkedSession linked;
  linked.LeftOut = {{3, LeftOutReason::TimingDiffers}};
  linked.Notes = {{2, LinkedNote::TemperatureMoved}, {2, LinkedNote::DecayPileUpNotModelled}};
  const std::string report = FitReportText(outcome, linked, true);
  EXPECT_EQ(report,
            "All decays: deviance 3300.0, expected 3200.0 ± 80.0. Measurement 1: deviance 1650.0, "
            "expected 1600.0 ± 56.6. Measurement 2: deviance 2550.0, expected 1600.0 ± 56.6. The "
            "model does not describe decay 2 well: check the prompt and the ranges. A lower "
            "deviance was found along the profile at Ea = 7.250 kJ/mol: the fit was started again "
            "from there. Measurement 3 left out: prompt and decay recorded with different TAC "
            "range, multiplier or delays. Measurement 4 cannot be fitted: alone, its lifetime "
            "finds no least within 0.1 to 100 ns. Measurement 2: the temperature moved while "
            "counting; kept at the middle of its range. Measurement 2: the decay's pile-up cannot "
            "be modelled (its lamp pulses were not recorded); its counts are taken as they are.");
  EXPECT_EQ(FitReportText(outcome, linked, false).find("pile-up"), std::string::npos);

  fit.Goodness = {4000.0, 3200.0, 6400.0};
  const std::string far = FitReportText(outcome, linked, true);
  EXPECT_NE(far.find("All decays: deviance 4000.0, expected 3200.0 ± 80.0. The model does not "
                     "describe the decays together well: check the prompts, the ranges and the "
                     "temperatures. Standard error of Ea as computed ± 0.031 kJ/mol, scaled by "
                     "the deviance ± 0.035 kJ/mol."),
            std::string::npos)
      << far;
}

TEST(AdvancedTextTest, LeavesACellEmptyWhereItsValueIsMissing) {
  LifetimeComparison row;
  row.Measurement = 3;
  row.SavedLifetimeNs = 4.8;
  row.SavedChiSquared = 1.07;
  EXPECT_EQ(ComparisonCells(row),
            (std::vector<std::string>{"3", "", "4.800", "1.070", "", "", "", ""}));
  row.TemperatureC = 40.0;
  row.WithPileUp = LifetimeFit{4.9612, 0.0104, 1.0, 1.0, {1650.4, 1632.5, 3300.0}};
  row.WithoutPileUp = LifetimeFit{4.7901, 0.0099, 1.0, 1.0, {}};
  row.ConversionsPerPulse = 0.08834;
  EXPECT_EQ(ComparisonCells(row),
            (std::vector<std::string>{"3", "40.00", "4.800", "1.070", "4.961 ± 0.010",
                                      "4.790 ± 0.010", "1650 / 1633", "0.0883"}));
  // Far above its expectation: the error also as scaled by the deviance, sqrt(D / E[D]).
  row.WithPileUp->Goodness.Deviance = 2 * 1632.5;
  EXPECT_EQ(ComparisonCells(row)[4], "4.961 ± 0.010 (scaled by the deviance ± 0.015)");
  EXPECT_EQ(ComparisonCells(row).size(), ComparisonColumnTitles().size());
}

// The law written out: τ(T) = τlow exp((Ea / R)(1/T − 1/Tlow)) with T = t + 273 K; the point at
// 40 °C lies at 1000/T = 1000/313.15 and ln(1/τ) with τ in seconds.
TEST(AdvancedTextTest, PutsTheLinkedLifetimesOnTheArrheniusAxes) {
  GlobalFit fit = FitOf(6.0, 6.4);
  fit.Decays = {{1, 20.0, 0.0, 0.0, 0, {}, {}}, {2, 40.0, 0.0, 0.0, 0, {}, {}}};
  const double tau40 = 4.8123e-9 * std::exp((6.2134 / 0.008314472) * (1.0 / 313.0 - 1.0 / 293.0));
  const std::vector<ArrheniusPoint> points = LinkedArrheniusPoints(fit);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].Measurement, 2);
  EXPECT_DOUBLE_EQ(points[1].InverseTemperature, 1000.0 / 313.15);
  EXPECT_NEAR(points[1].LnRate, -std::log(tau40), 1e-9);
  EXPECT_NEAR(points[0].LnRate, -std::log(4.8123e-9), 1e-9);

  const std::string text = LinkedArrheniusPlotText(GlobalFitOutcome{fit, {}, {}}, ArrheniusFit{});
  EXPECT_NE(text.find("Global fit: Ea = 6.213"), std::string::npos) << text;
  EXPECT_NE(text.find("Measurement 2, 1000/T = 3.193"), std::string::npos) << text;
}

}  // namespace
