#include "model/results/results_text.h"

#include <optional>

#include "model/text/fixed_point_text.h"

namespace {

std::string Fixed(const std::optional<double>& value, int decimals) {
  return value ? FixedPointText(*value, decimals) : std::string();
}

// "25.05", or "25.05 (24.90 to 25.20)" when it moved.
std::string TemperatureText(const ResultRow& row) {
  std::string text = Fixed(row.TemperatureC, 2);
  if (row.TemperatureMoved)
    text += " (" + Fixed(row.TemperatureMinC, 2) + " to " + Fixed(row.TemperatureMaxC, 2) + ")";
  return text;
}

// "2.345 ± 0.012", or the lifetime alone when its uncertainty is not recorded.
std::string LifetimeText(const ResultRow& row) {
  std::string text = Fixed(row.LifetimeNs, 3);
  if (row.LifetimeNs && row.LifetimeSigmaNs) text += " ± " + Fixed(row.LifetimeSigmaNs, 3);
  return text;
}

std::string NotesText(const ResultRow& row) {
  std::string text;
  for (ResultNote note : row.Notes) text += (text.empty() ? "" : " ") + NoteText(note);
  return text;
}

// A CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + CsvField(field);
  return line + "\n";
}

}  // namespace

std::vector<std::string> ResultColumnTitles() {
  return {"No.", "T / °C", "Exc. / nm", "Em. / nm", "Counts", "Lifetime / ns", "Chi²", "Notes"};
}

std::vector<std::string> ResultCells(const ResultRow& row) {
  return {std::to_string(row.Measurement), TemperatureText(row),
          Fixed(row.ExcitationNm, 1),      Fixed(row.EmissionNm, 1),
          Fixed(row.DecayCounts, 0),       LifetimeText(row),
          Fixed(row.ChiSquared, 3),        NotesText(row)};
}

std::string FitSummaryText(const ArrheniusFit& fit) {
  if (!fit.Fitted) return fit.Missing;
  return "Ea = " + FixedPointText(fit.ActivationEnergy, 2) + " ± " +
         FixedPointText(fit.ActivationEnergySigma, 2) + " kJ/mol     Lifetime at " +
         FixedPointText(fit.MinTemperatureC, 2) +
         " °C: " + FixedPointText(fit.LifetimeAtMinTempNs, 3) + " ns";
}

std::string ResultsCsv(const SessionResults& results) {
  std::string csv = CsvLine({"measurement", "temperature_c", "temperature_min_c",
                             "temperature_max_c", "excitation_nm", "emission_nm", "decay_counts",
                             "lifetime_ns", "lifetime_sigma_ns", "chi_squared", "in_fit", "notes"});
  for (const ResultRow& row : results.Rows)
    csv += CsvLine({std::to_string(row.Measurement), Fixed(row.TemperatureC, 2),
                    Fixed(row.TemperatureMinC, 2), Fixed(row.TemperatureMaxC, 2),
                    Fixed(row.ExcitationNm, 1), Fixed(row.EmissionNm, 1), Fixed(row.DecayCounts, 0),
                    Fixed(row.LifetimeNs, 4), Fixed(row.LifetimeSigmaNs, 4),
                    Fixed(row.ChiSquared, 4), row.InFit ? "yes" : "no", NotesText(row)});
  const ArrheniusFit& fit = results.Fit;
  csv += "\n" + CsvLine({"quantity", "value"});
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
  for (const auto& [name, value] : quantities) csv += CsvLine({name, value});
  return csv;
}
