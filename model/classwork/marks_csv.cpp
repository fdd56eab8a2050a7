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

const char* const Header =
    "reference,name,measurement,temperature_c,student_lifetime_ns,best_fit_lifetime_ns,"
    "true_lifetime_ns,student_chi_squared,best_chi_squared,notes,activation_energy_kj_mol,"
    "true_activation_energy_kj_mol,points,possible_points,percent,grade,feedback\n";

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
                  "", "", "", ""});
}

// The student's points by the rubric: empty where the marks were not scored.
std::vector<std::string> ScoreFields(const StudentMarks& student) {
  if (!student.Score) return std::vector<std::string>(ScoreColumns);
  const StudentScore& score = *student.Score;
  return {DecimalText(score.Points, PointsDecimals), DecimalText(score.Possible, PointsDecimals),
          DecimalText(score.Percent, PercentDecimals), DecimalText(score.Grade, PointsDecimals),
          score.Feedback};
}

std::string StudentRow(const StudentMarks& student) {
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
  return CsvLine(fields);
}

}  // namespace

std::string MarksCsv(const ClassMarks& marks) {
  std::string csv = Header;
  for (const StudentMarks& student : marks.Students) {
    for (const MeasurementMarks& m : student.Measurements) csv += MeasurementRow(student, m);
    csv += StudentRow(student);
  }
  return csv;
}
