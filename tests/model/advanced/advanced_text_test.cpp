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
      {6.1521, std::nullopt, "95 % interval from 6.152 kJ/mol, no upper end found"},
      {std::nullopt, 6.2747, "95 % interval up to 6.275 kJ/mol, no lower end found"},
      {std::nullopt, std::nullopt, "95 % interval: no end found"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GlobalFitText(FitOf(c.Low, c.High)), std::string("Ea = 6.213 ± 0.031 kJ/mol, ") +
                                                       c.Interval +
                                                       ". Lifetime at 20.00 °C: 4.812 ns.");
  EXPECT_EQ(GlobalFitText(std::nullopt),
            "Cannot fit: the global fit needs two or more fittable decays at different "
            "temperatures.");
}

TEST(AdvancedTextTest, LeavesACellEmptyWhereItsValueIsMissing) {
  LifetimeComparison row;
  row.Measurement = 3;
  row.SavedLifetimeNs = 4.8;
  row.SavedChiSquared = 1.07;
  EXPECT_EQ(ComparisonCells(row),
            (std::vector<std::string>{"3", "", "4.800", "1.070", "", "", ""}));
  row.TemperatureC = 40.0;
  row.WithPileUp = LifetimeFit{4.9612, 0.0104, 1.0, 1.0};
  row.WithoutPileUp = LifetimeFit{4.7901, 0.0099, 1.0, 1.0};
  row.ConversionsPerPulse = 0.08834;
  EXPECT_EQ(ComparisonCells(row),
            (std::vector<std::string>{"3", "40.00", "4.800", "1.070", "4.961 ± 0.010",
                                      "4.790 ± 0.010", "0.0883"}));
  EXPECT_EQ(ComparisonCells(row).size(), ComparisonColumnTitles().size());
}

// The law written out: τ(T) = τlow exp((Ea / R)(1/T − 1/Tlow)) with T = t + 273 K; the point at
// 40 °C lies at 1000/T = 1000/313.15 and ln(1/τ) with τ in seconds.
TEST(AdvancedTextTest, PutsTheLinkedLifetimesOnTheArrheniusAxes) {
  GlobalFit fit = FitOf(6.0, 6.4);
  fit.Decays = {{1, 20.0, 0.0, 0.0, 0, {}}, {2, 40.0, 0.0, 0.0, 0, {}}};
  const double tau40 = 4.8123e-9 * std::exp((6.2134 / 0.008314472) * (1.0 / 313.0 - 1.0 / 293.0));
  const std::vector<ArrheniusPoint> points = LinkedArrheniusPoints(fit);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].Measurement, 2);
  EXPECT_DOUBLE_EQ(points[1].InverseTemperature, 1000.0 / 313.15);
  EXPECT_NEAR(points[1].LnRate, -std::log(tau40), 1e-9);
  EXPECT_NEAR(points[0].LnRate, -std::log(4.8123e-9), 1e-9);

  const std::string text = LinkedArrheniusPlotText(fit, ArrheniusFit{});
  EXPECT_NE(text.find("Global fit: Ea = 6.213"), std::string::npos) << text;
  EXPECT_NE(text.find("Measurement 2, 1000/T = 3.193"), std::string::npos) << text;
}

}  // namespace
