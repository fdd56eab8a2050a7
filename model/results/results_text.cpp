/*
 * Turns computed session results into the texts shown on screen and saved to file. Table cells,
 * the fit summary, the spoken plot description and the CSV export all format through
 * FixedPointText with fixed decimals per quantity, so an unrecorded optional value becomes an
 * empty cell. The CSV repeats the table's values with more decimals for lifetime and chi-squared,
 * then lists the fit's quantities, or the fit's missing-text when nothing was fitted.
 */
#include "model/results/results_text.h"

#include <optional>

#include "model/text/csv_text.h"
#include "model/text/fixed_point_text.h"

namespace {

// "25.05", or "25.05 (24.90 to 25.20)" when it moved.
std::string TemperatureText(const ResultRow& row) {
  std::string text = FixedPointText(row.TemperatureC, 2);
  // The range is added only when TemperatureMoved was set, which ShowTemperature does only when
  // both bounds were recorded.
  if (row.TemperatureMoved)
    text += " (" + FixedPointText(row.TemperatureMinC, 2) + " to " +
            FixedPointText(row.TemperatureMaxC, 2) + ")";
  return text;
}

// "2.345 ± 0.012", or the lifetime alone when its uncertainty is not recorded.
std::string LifetimeText(const ResultRow& row) {
  std::string text = FixedPointText(row.LifetimeNs, 3);
  // The uncertainty is appended only beside a recorded lifetime, so a row never shows " ± 0.012"
  // alone.
  if (row.LifetimeNs && row.LifetimeSigmaNs) text += " ± " + FixedPointText(row.LifetimeSigmaNs, 3);
  return text;
}

}  // namespace

std::string ResultNotesText(const ResultRow& row) {
  std::string text;
  // Notes are joined by single spaces in the order they were pushed into the row; no notes give an
  // empty cell.
  for (ResultNote note : row.Notes) text += (text.empty() ? "" : " ") + NoteText(note);
  return text;
}

std::vector<std::string> ResultColumnTitles() {
  // Eight titles, matching the eight cells ResultCells returns, in the same order; a new column
  // needs both changed together.
  return {"No.", "T / °C", "Exc. / nm", "Em. / nm", "Counts", "Lifetime / ns", "Chi²", "Notes"};
}

std::vector<std::string> ResultCells(const ResultRow& row) {
  return {std::to_string(row.Measurement),     TemperatureText(row),
          FixedPointText(row.ExcitationNm, 1), FixedPointText(row.EmissionNm, 1),
          FixedPointText(row.DecayCounts, 0),  LifetimeText(row),
          FixedPointText(row.ChiSquared, 3),   ResultNotesText(row)};
}

std::string FitSummaryText(const ArrheniusFit& fit) {
  // An unfitted fit shows only the sentence saying what it still needs.
  if (!fit.Fitted) return fit.Missing;
  return "Ea = " + FixedPointText(fit.ActivationEnergy, 2) + " ± " +
         FixedPointText(fit.ActivationEnergySigma, 2) + " kJ/mol     Lifetime at " +
         FixedPointText(fit.MinTemperatureC, 2) +
         " °C: " + FixedPointText(fit.LifetimeAtMinTempNs, 3) + " ns";
}

std::string ArrheniusPlotText(const ArrheniusFit& fit) {
  const std::size_t count = fit.Points.size();
  // Singular and plural worded separately so a single point reads "1 point".
  std::string text = count == 0   ? "No points yet."
                     : count == 1 ? "1 point of ln(1/τ) against 1000/T."
                                  : std::to_string(count) + " points of ln(1/τ) against 1000/T.";
  for (const ArrheniusPoint& p : fit.Points)
    text += " Measurement " + std::to_string(p.Measurement) + ", " +
            FixedPointText(1000.0 / p.InverseTemperature - ZeroCelsius, 2) +
            " °C: 1000/T = " + FixedPointText(p.InverseTemperature, 3) +
            ", ln(1/τ) = " + FixedPointText(p.LnRate, 3) + " ± " + FixedPointText(p.Sigma, 3) + ".";
  // A fitted line reuses FitSummaryText behind "Fitted line: "; otherwise the Missing sentence
  // ends the text.
  return text + " " + (fit.Fitted ? "Fitted line: " + FitSummaryText(fit) + "." : fit.Missing);
}

std::string ResultsCsv(const SessionResults& results) {
  // Twelve header names, one for each value CsvLine receives per row below.
  std::string csv = CsvLine({"measurement", "temperature_c", "temperature_min_c",
                             "temperature_max_c", "excitation_nm", "emission_nm", "decay_counts",
                             "lifetime_ns", "lifetime_sigma_ns", "chi_squared", "in_fit", "notes"});
  for (const ResultRow& row : results.Rows)
    csv += CsvLine({std::to_string(row.Measurement), FixedPointText(row.TemperatureC, 2),
                    FixedPointText(row.TemperatureMinC, 2), FixedPointText(row.TemperatureMaxC, 2),
                    FixedPointText(row.ExcitationNm, 1), FixedPointText(row.EmissionNm, 1),
                    FixedPointText(row.DecayCounts, 0), FixedPointText(row.LifetimeNs, 4),
                    FixedPointText(row.LifetimeSigmaNs, 4), FixedPointText(row.ChiSquared, 4),
                    row.InFit ? "yes" : "no", ResultNotesText(row)});
  const ArrheniusFit& fit = results.Fit;
  // The leading line feed leaves one empty line between the table and the quantity block.
  csv += "\n" + CsvLine({"quantity", "value"});
  // Without a fit the block holds a single arrhenius_fit row carrying the Missing sentence.
  if (!fit.Fitted) return csv + CsvLine({"arrhenius_fit", fit.Missing});
  const std::pair<const char*, std::string> quantities[] = {
      {"fitted_points", std::to_string(fit.Points.size())},
      {"slope_k", FixedPointText(fit.Slope, 4)},
      {"slope_sigma_k", FixedPointText(fit.SlopeSigma, 4)},
      {"intercept_ln_per_s", FixedPointText(fit.Intercept, 4)},
      {"activation_energy_kj_per_mol", FixedPointText(fit.ActivationEnergy, 2)},
      {"activation_energy_sigma_kj_per_mol", FixedPointText(fit.ActivationEnergySigma, 2)},
      {"min_temperature_c", FixedPointText(fit.MinTemperatureC, 2)},
      {"lifetime_at_min_temperature_ns", FixedPointText(fit.LifetimeAtMinTempNs, 3)},
  };
  // Quantities are written in the array's order, one name,value line each.
  for (const auto& [name, value] : quantities) csv += CsvLine({name, value});
  return csv;
}
