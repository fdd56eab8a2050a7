#include "model/results/notebook_reading.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "model/notebook/notebook_file.h"
#include "session/record_types.h"

namespace {

using nlohmann::json;

std::optional<double> Number(const json& line, const char* field) {
  const auto found = line.find(field);
  if (found == line.end() || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

std::optional<std::string> Text(const json& line, const char* field) {
  const auto found = line.find(field);
  if (found == line.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// The measurement number 1..10 of the line; none when it has no valid one.
std::optional<int> MeasurementOf(const json& line) {
  const auto found = line.find("measurement");
  if (found == line.end() || !found->is_number_integer()) return std::nullopt;
  const auto m = found->get<long long>();
  if (m < 1 || m > MeasurementCount) return std::nullopt;
  return static_cast<int>(m);
}

CountedCurve CurveOf(const json& line) {
  return {Number(line, "excitation_nm"),
          Number(line, "emission_nm"),
          Number(line, "tac_range_ns"),
          Number(line, "multiplier"),
          Text(line, "delay_side"),
          Number(line, "delay_ns"),
          Number(line, "conversions_per_pulse"),
          Number(line, "temperature_min_c"),
          Number(line, "temperature_max_c")};
}

SavedAnalysis AnalysisOf(const json& line) {
  return {Number(line, "lifetime_ns"), Number(line, "lifetime_sigma_ns"),
          Number(line, "chi_squared"), Number(line, "decay_counts")};
}

// Applies one line to the notebook read so far; a line that is not a JSON object of this
// session, or an event the results do not use, changes nothing.
void ApplyLine(std::string_view text, std::string_view reference, Notebook& notebook) {
  const json line = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!line.is_object() || Text(line, "reference") != reference) return;
  const std::optional<std::string> event = Text(line, "event");
  if (!event) return;
  if (*event == "session_reset") {
    for (NotebookMeasurement& measurement : notebook.Measurements) measurement = {};
    return;
  }
  const std::optional<int> m = MeasurementOf(line);
  if (!m) return;
  NotebookMeasurement& measurement = notebook.Measurements[*m];
  if (*event == "prompt_saved") measurement.Prompt = CurveOf(line);
  if (*event == "decay_saved") measurement.Decay = CurveOf(line);
  if (*event == "analysis_saved") measurement.Analysis = AnalysisOf(line);
}

}  // namespace

Notebook ParseNotebook(std::string_view text, std::string_view reference) {
  Notebook notebook;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ApplyLine(line, reference, notebook);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return notebook;
}

Notebook ReadNotebook(std::string_view reference) {
  const std::optional<std::string> path = NotebookFileName(reference);
  if (!path) return {};
  std::ifstream file(*path, std::ios::binary);
  if (!file) return {};
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The notebook names its session in UTF-8; the record's reference is Latin-1.
  return ParseNotebook(text, Utf8FromLatin1(reference));
}
