#include "model/classwork/marks_csv.h"

#include <vector>

#include "model/classwork/marks_text.h"

namespace {

constexpr int TemperatureDecimals = 2;
constexpr int LifetimeDecimals = 4;
constexpr int ChiSquaredDecimals = 4;
constexpr int EnergyDecimals = 3;

const char* const Header =
    "reference,name,measurement,temperature_c,student_lifetime_ns,best_fit_lifetime_ns,"
    "true_lifetime_ns,student_chi_squared,best_chi_squared,notes,activation_energy_kj_mol,"
    "true_activation_energy_kj_mol\n";

std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Row(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + Field(fields[i]);
  return line + "\n";
}

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
  return text;
}

std::string MeasurementRow(const StudentMarks& student, const MeasurementMarks& m) {
  return Row({student.Reference, student.Name, std::to_string(m.Measurement),
              DecimalText(m.TemperatureC, TemperatureDecimals),
              DecimalText(m.StudentLifetimeNs, LifetimeDecimals),
              DecimalText(m.BestFitLifetimeNs, LifetimeDecimals),
              DecimalText(m.TrueLifetimeNs, LifetimeDecimals),
              DecimalText(m.StudentChiSquared, ChiSquaredDecimals),
              DecimalText(m.BestChiSquared, ChiSquaredDecimals), Joined(m.Notes), "", ""});
}

std::string StudentRow(const StudentMarks& student) {
  return Row({student.Reference, student.Name, "", "", "", "", "", "", "", student.Fit.Missing,
              DecimalText(student.Fit.ActivationEnergy, EnergyDecimals),
              DecimalText(student.TrueActivationEnergy, EnergyDecimals)});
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
