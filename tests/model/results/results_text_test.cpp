/*
 * Checks the text forms of session results: the table's column titles and one cell per column, the
 * CSV export with a row table followed by a quantity,value block for the fit, the one-line fit
 * summary, and the text that describes the Arrhenius plot. Row3 fills every field, so rounding,
 * ranges and joined notes can be checked in a single row.
 */
#include "model/results/results_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/results/arrhenius_fit.h"

namespace {

// The values carry more digits than the table shows: 4.8125 shows as 4.813 in a cell, yet in full
// in the CSV.
ResultRow Row3() {
  return {.Measurement = 3,
          .TemperatureC = 25.05,
          .TemperatureMinC = 24.9,
          .TemperatureMaxC = 25.2,
          .TemperatureMoved = true,
          .ExcitationNm = 340.0,
          .EmissionNm = 420.5,
          .DecayCounts = 98000.0,
          .LifetimeNs = 4.8125,
          .LifetimeSigmaNs = 0.0163,
          .ChiSquared = 1.0734,
          .InFit = true,
          .Notes = {ResultNote::TemperatureMoved, ResultNote::DecayPileUp}};
}

}  // namespace

TEST(ResultCells, OneTextPerColumn) {
  EXPECT_EQ(ResultColumnTitles(),
            (std::vector<std::string>{"No.", "T / °C", "Exc. / nm", "Em. / nm", "Counts",
                                      "Lifetime / ns", "Chi²", "Notes"}));
  // The texts of the row's notes are joined by single spaces, in the order of Notes.
  const std::string notes =
      "The temperature moved while counting: wait for it to settle. Pile-up in the decay: keep "
      "TAC-out below 5 % of the lamp rate.";
  EXPECT_EQ(ResultCells(Row3()),
            (std::vector<std::string>{"3", "25.05 (24.90 to 25.20)", "340.0", "420.5", "98000",
                                      "4.813 ± 0.016", "1.073", notes}));
  ResultRow bare;  // a prompt alone, nothing recorded about it
  bare.Measurement = 10;
  // Every column with nothing recorded gives an empty cell; only the number is always shown.
  EXPECT_EQ(ResultCells(bare), (std::vector<std::string>{"10", "", "", "", "", "", "", ""}));
}

TEST(ResultsCsv, HeaderRowsAndQuotedNotes) {
  SessionResults results;
  results.Rows = {Row3()};
  results.Rows[0].Notes = {ResultNote::TimingDiffers};
  // The comma in this reason forces quotes around the CSV value, as it does for the note text.
  results.Fit.Missing = "The activation energy needs two, or more.";
  // A blank line separates the row table from the quantity block; with no fit, the block holds
  // only the reason.
  EXPECT_EQ(ResultsCsv(results),
            "measurement,temperature_c,temperature_min_c,temperature_max_c,excitation_nm,"
            "emission_nm,decay_counts,lifetime_ns,lifetime_sigma_ns,chi_squared,in_fit,notes\n"
            "3,25.05,24.90,25.20,340.0,420.5,98000,4.8125,0.0163,1.0734,yes,"
            "\"Prompt and decay recorded with different TAC range, multiplier or delays: the fit "
            "has no meaning and is left out of the plot.\"\n"
            "\n"
            "quantity,value\n"
            "arrhenius_fit,\"The activation energy needs two, or more.\"\n");

  // Once Fitted is set, the block lists the fit at fixed decimals: four for slope and intercept,
  // two for Ea and the temperature, three for the lifetime.
  results.Fit.Fitted = true;
  results.Fit.Points.resize(4);
  results.Fit.Slope = -4.81088;
  results.Fit.SlopeSigma = 0.03612;
  results.Fit.Intercept = 33.9;
  results.Fit.ActivationEnergy = 40.0004;
  results.Fit.ActivationEnergySigma = 0.3003;
  results.Fit.MinTemperatureC = 10.0;
  results.Fit.LifetimeAtMinTempNs = 48.1234;
  const std::string csv = ResultsCsv(results);
  EXPECT_EQ(csv.substr(csv.find("quantity,value\n")),
            "quantity,value\n"
            "fitted_points,4\n"
            "slope_k,-4.8109\n"
            "slope_sigma_k,0.0361\n"
            "intercept_ln_per_s,33.9000\n"
            "activation_energy_kj_per_mol,40.00\n"
            "activation_energy_sigma_kj_per_mol,0.30\n"
            "min_temperature_c,10.00\n"
            "lifetime_at_min_temperature_ns,48.123\n");
  // The summary uses the same two decimals for Ea and three for the lifetime as the CSV.
  EXPECT_EQ(FitSummaryText(results.Fit),
            "Ea = 40.00 ± 0.30 kJ/mol     Lifetime at 10.00 °C: 48.123 ns");
}

// Lifetimes from the law ln(1/τ) = ln A − Ea / (R T) with A = 1e12 /s, Ea = 30 kJ/mol and
// R = 0.008314472 kJ/(mol K), at 20 and 40 °C (293.15 and 313.15 K): 1000/T = 3.411 and 3.193,
// ln(1/τ) = 27.631 − 12.308 = 15.323 and 27.631 − 11.522 = 16.109, each ± 0.010 for a 1 %
// uncertainty of the lifetime.
TEST(ArrheniusPlotText, ThePointsAndTheActivationEnergy) {
  std::vector<LifetimeAtTemperature> lifetimes;
  int measurement = 1;
  for (double celsius : {20.0, 40.0}) {
    const double lnRate = std::log(1e12) - 30.0 / (0.008314472 * (celsius + 273.15));
    const double lifetimeNs = 1e9 * std::exp(-lnRate);
    lifetimes.push_back({measurement++, celsius, lifetimeNs, 0.01 * lifetimeNs});
  }
  // The point texts before " Fitted line: " are compared exactly; after it, only Ea = 30.00 is
  // checked.
  const std::string text = ArrheniusPlotText(FitArrhenius(lifetimes, 20.0));
  EXPECT_EQ(text.substr(0, text.find(" Fitted line: ")),
            "2 points of ln(1/τ) against 1000/T. Measurement 1, 20.00 °C: 1000/T = 3.411, "
            "ln(1/τ) = 15.323 ± 0.010. Measurement 2, 40.00 °C: 1000/T = 3.193, ln(1/τ) = "
            "16.109 ± 0.010.");
  EXPECT_NE(text.find(" Fitted line: Ea = 30.00 ± "), std::string::npos) << text;

  // With no lifetimes, the text says there are no points and then gives the fit's reason.
  EXPECT_EQ(ArrheniusPlotText(FitArrhenius({}, 20.0)),
            "No points yet. The activation energy needs two or more analysed decays at "
            "temperatures at least 5 °C apart.");
}
