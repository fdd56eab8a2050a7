#include "model/classwork/marks_csv.h"

#include <vector>

#include "model/classwork/marks_text.h"
#include "model/text/csv_text.h"

namespace {

constexpr int TemperatureDecimals = 2;
constexpr int LifetimeDecimals = 4;
constexpr int ChiSquaredDecimals = 4;
constexpr int EnergyDecimals = 3;
constexpr int PointsDecimals = 2;
constexpr int PercentDecimals = 1;
constexpr std::size_t ScoreColumns = 5;
constexpr std::size_t ColumnCount = 18;  // of the header without the global fit's
constexpr std::size_t NotesColumn = 9;

const char* const Header =
    "reference,name,measurement,temperature_c,student_lifetime_ns,best_fit_lifetime_ns,"
    "true_lifetime_ns,student_chi_squared,best_chi_squared,notes,activation_energy_kj_mol,"
    "true_activation_energy_kj_mol,points,possible_points,percent,grade,feedback,flags\n";

// At the end of every line when the marking asked for the global fits: Ea, its error and
// interval, the deviance beside its expectation at the fitted counts, and the remarks (why there
// is no fit, what a far deviance means, the decays left out).
const std::vector<std::string> GlobalHeader = {"global_activation_energy_kj_mol",
                                               "global_sigma_kj_mol",
                                               "global_interval_low_kj_mol",
                                               "global_interval_high_kj_mol",
                                               "global_deviance",
                                               "global_expected_deviance",
                                               "global_remarks"};
constexpr int DevianceDecimals = 1;

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
  return text;
}

std::string MeasurementRow(const StudentMarks& student, const MeasurementMarks& m) {
  return CsvLine({student.Reference, student.Name, std::to_string(m.Measurement),
                  DecimalText(m.TemperatureC, TemperatureDecimals),
                  DecimalText(m.StudentLifetimeNs, LifetimeDecimals),
                  DecimalText(m.BestFitLifetimeNs, LifetimeDecimals),
                  DecimalText(m.TrueLifetimeNs, LifetimeDecimals),
                  DecimalText(m.StudentChiSquared, ChiSquaredDecimals),
                  DecimalText(m.BestChiSquared, ChiSquaredDecimals), Joined(m.Notes), "", "", "",
                  "", "", "", "", ""});
}

// The student's points by the rubric: empty where the marks were not scored.
std::vector<std::string> ScoreFields(const StudentMarks& student) {
  if (!student.Score) return std::vector<std::string>(ScoreColumns);
  const StudentScore& score = *student.Score;
  return {DecimalText(score.Points, PointsDecimals), DecimalText(score.Possible, PointsDecimals),
          DecimalText(score.Percent, PercentDecimals), DecimalText(score.Grade, PointsDecimals),
          score.Feedback};
}

// What the supervisor should check about the student's true values (truth_check.h).
std::string TruthFlagsCell(const ClassMarks& marks, const StudentMarks& student) {
  if (!marks.TruthsFromKey) return "true values taken from the session file (no class key)";
  std::string cell;
  for (const std::string& flag : student.TruthFlags) cell += (cell.empty() ? "" : "; ") + flag;
  return cell;
}

std::string StudentRow(const ClassMarks& marks, const StudentMarks& student) {
  std::vector<std::string> fields = {student.Reference,
                                     student.Name,
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     student.Fit.Missing,
                                     DecimalText(student.Fit.ActivationEnergy, EnergyDecimals),
                                     DecimalText(student.TrueActivationEnergy, EnergyDecimals)};
  for (std::string& field : ScoreFields(student)) fields.push_back(std::move(field));
  fields.push_back(TruthFlagsCell(marks, student));
  return CsvLine(fields);
}

// A file that could not be marked: its name in the reference column, the reason in the notes.
std::string NotMarkedRow(const UnreadableFile& file) {
  std::vector<std::string> fields(ColumnCount);
  fields[0] = file.FileName;
  fields[NotesColumn] = "not marked: " + file.Problem;
  return CsvLine(fields);
}

// The global fit's cells: none unless the marking asked for them, empty on a line without a fit.
std::vector<std::string> GlobalCells(const ClassMarks& marks,
                                     const std::optional<GlobalEnergy>& global) {
  if (!marks.GlobalFit) return {};
  if (!global) return std::vector<std::string>(GlobalHeader.size());
  const std::optional<GoodnessOfFit>& goodness = global->Goodness;
  const auto deviance = [&](double GoodnessOfFit::*part) {
    return goodness ? DecimalText(*goodness.*part, DevianceDecimals) : std::string();
  };
  return {DecimalText(global->ActivationEnergy, EnergyDecimals),
          DecimalText(global->Sigma, EnergyDecimals),
          DecimalText(global->IntervalLow, EnergyDecimals),
          DecimalText(global->IntervalHigh, EnergyDecimals),
          deviance(&GoodnessOfFit::Deviance),
          deviance(&GoodnessOfFit::Expected),
          global->Failure.empty() ? global->Report : global->Failure + " " + global->Report};
}

// The line with more cells at its end, before its line feed.
std::string Extended(std::string line, const std::vector<std::string>& cells) {
  if (cells.empty()) return line;
  line.pop_back();
  return line + "," + CsvLine(cells);
}

}  // namespace

std::string MarksCsv(const ClassMarks& marks) {
  std::string csv = Extended(Header, marks.GlobalFit ? GlobalHeader : std::vector<std::string>{});
  for (const StudentMarks& student : marks.Students) {
    for (const MeasurementMarks& m : student.Measurements)
      csv += Extended(MeasurementRow(student, m), GlobalCells(marks, std::nullopt));
    csv += Extended(StudentRow(marks, student), GlobalCells(marks, student.Global));
  }
  for (const UnreadableFile& file : marks.Unreadable)
    csv += Extended(NotMarkedRow(file), GlobalCells(marks, std::nullopt));
  return csv;
}
