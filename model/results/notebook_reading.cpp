#include "model/results/notebook_reading.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "model/notebook/notebook_file.h"
#include "model/notebook/notebook_schema.h"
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
  const auto found = line.find(NotebookKey::Measurement);
  if (found == line.end() || !found->is_number_integer()) return std::nullopt;
  const auto m = found->get<long long>();
  if (m < 1 || m > MeasurementCount) return std::nullopt;
  return static_cast<int>(m);
}

CountedCurve CurveOf(const json& line) {
  return {Number(line, NotebookKey::ExcitationNm),
          Number(line, NotebookKey::EmissionNm),
          Number(line, NotebookKey::TacRangeNs),
          Number(line, NotebookKey::Multiplier),
          Text(line, NotebookKey::DelaySide),
          Number(line, NotebookKey::DelayNs),
          Number(line, NotebookKey::ConversionsPerPulse),
          Number(line, NotebookKey::TemperatureMinC),
          Number(line, NotebookKey::TemperatureMaxC),
          Number(line, NotebookKey::LampFrequencyKhz),
          Number(line, NotebookKey::CountingS)};
}

SavedAnalysis AnalysisOf(const json& line) {
  return {Number(line, NotebookKey::LifetimeNs), Number(line, NotebookKey::LifetimeSigmaNs),
          Number(line, NotebookKey::ChiSquared), Number(line, NotebookKey::DecayCounts)};
}

// The line as one JSON value; discarded when longer or deeper than a notebook line can be, so
// that neither its time nor its memory grows beyond a line's limit.
json ParsedLine(std::string_view text) {
  if (text.size() > NotebookLineLimit) return json::value_t::discarded;
  bool tooDeep = false;
  json line = json::parse(
      text,
      [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > NotebookDepthLimit;
        return !tooDeep;  // nothing deeper is kept
      },
      /*allow_exceptions=*/false);
  return tooDeep ? json(json::value_t::discarded) : line;
}

// Applies one line to the notebook read so far; a line that is not a JSON object of this
// session, or an event the results do not use, changes nothing.
void ApplyLine(std::string_view text, std::string_view reference, Notebook& notebook) {
  const json line = ParsedLine(text);
  if (!line.is_object() || Text(line, NotebookKey::Reference) != reference) return;
  const std::optional<std::string> event = Text(line, NotebookKey::Event);
  if (!event) return;
  if (*event == NotebookEvent::SessionReset) {
    for (NotebookMeasurement& measurement : notebook.Measurements) measurement = {};
    notebook.LatestCurve.reset();
    return;
  }
  const std::optional<int> m = MeasurementOf(line);
  if (!m) return;
  NotebookMeasurement& measurement = notebook.Measurements[*m];
  if (*event == NotebookEvent::PromptSaved)
    notebook.LatestCurve = measurement.Prompt = CurveOf(line);
  if (*event == NotebookEvent::DecaySaved) notebook.LatestCurve = measurement.Decay = CurveOf(line);
  if (*event == NotebookEvent::AnalysisSaved) measurement.Analysis = AnalysisOf(line);
}

// The number (from 1) of the first line longer than a notebook line can be; none when all fit.
std::optional<std::size_t> LineBeyondLimit(std::string_view text) {
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    if (end > NotebookLineLimit) return number;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return std::nullopt;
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

NotebookText ReadNotebookText(const std::string& path) {
  BoundedFile file = ReadFileBounded(path, NotebookSizeLimit);
  const std::string name = std::filesystem::path(path).filename().string();
  switch (file.State) {
    case FileRead::Missing:
      return {};
    case FileRead::TooLarge:
      return {{}, TooLargeMessage(name, NotebookSizeLimit)};
    case FileRead::NotAFile:
      return {{}, name + " is not a regular file: not read."};
    case FileRead::Unreadable:
      return {{}, name + " cannot be read: " + ErrorWords(file.Error)};
    case FileRead::Whole:
      break;
  }
  if (const std::optional<std::size_t> line = LineBeyondLimit(file.Bytes))
    return {{},
            name + " is damaged: line " + std::to_string(*line) + " is longer than " +
                std::to_string(NotebookLineLimit >> 10) + " KB."};
  return {std::move(file.Bytes), {}};
}

Notebook ReadNotebook(std::string_view folder, std::string_view reference) {
  const std::optional<std::string> path = NotebookFileName(folder, reference);
  if (!path) return {};
  const NotebookText text = ReadNotebookText(*path);
  // The notebook names its session in UTF-8; the record's reference is Latin-1.
  Notebook notebook = ParseNotebook(text.Text, Utf8FromLatin1(reference));
  notebook.Problem = text.Problem;
  return notebook;
}
