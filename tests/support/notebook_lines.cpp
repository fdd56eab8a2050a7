/*
 * Builds complete lab notebook lines as JSON and reads them back from notebook files in the
 * working session folder. Every line starts with the fields from Head, then the fields for its
 * event; anything not taken from the structs is a fixed value. Each line is serialised as a single
 * line of text ending in a newline, so lines can be concatenated into a notebook and written in
 * one go.
 */
#include "support/notebook_lines.h"

#include <fstream>

#include "model/notebook/notebook_file.h"
#include "model/notebook/notebook_schema.h"
#include "session/session_folder.h"

namespace {

namespace Key = NotebookKey;
using Line = nlohmann::ordered_json;

// Line is an ordered_json, so these four keys come first in the text, in this order, and the event
// fields follow in the order they are added.
Line Head(const char* event, const char* reference) {
  return {{Key::Event, event},
          {Key::Time, "2026-12-12T20:51:03Z"},
          {Key::Reference, reference},
          {Key::Program, "1.1.0"}};
}

// With no indent, dump() puts the whole object on one line. The newline lets several lines be
// joined into one notebook file.
std::string Text(const Line& line) {
  return line.dump() + "\n";
}

}  // namespace

std::string NotebookLine(const CountedLine& line) {
  Line written = Head(line.Event, line.Reference);
  // update() appends keys that are not already present after the head, in the order listed. The
  // set and start temperatures take the minimum, and the end temperature takes the maximum.
  written.update({{Key::Measurement, line.Measurement},
                  {Key::ExcitationNm, 340.0},
                  {Key::EmissionNm, 420.0},
                  {Key::ExcitationBandpassNm, 8},
                  {Key::EmissionBandpassNm, 8},
                  {Key::ExcitationFilter, "none"},
                  {Key::EmissionFilter, "none"},
                  {Key::Lamp, "LED 340"},
                  {Key::LampFrequencyKhz, 1000},
                  {Key::Detector, "PMT"},
                  {Key::TacRangeNs, line.TacRangeNs},
                  {Key::Multiplier, 1},
                  {Key::DelaySide, NotebookDelaySide::Start},
                  {Key::DelayNs, 8},
                  {Key::CountingS, 30.2},
                  {Key::TotalCounts, 120000},
                  {Key::PeakChannel, 812},
                  {Key::PeakCounts, 4000},
                  {Key::ConversionsPerPulse, line.ConversionsPerPulse},
                  {Key::TemperatureSetC, line.TemperatureMinC},
                  {Key::TemperatureStartC, line.TemperatureMinC},
                  {Key::TemperatureEndC, line.TemperatureMaxC},
                  {Key::TemperatureMinC, line.TemperatureMinC},
                  {Key::TemperatureMaxC, line.TemperatureMaxC}});
  return Text(written);
}

std::string NotebookLine(const AnalysisLine& line) {
  // The event is always analysis_saved; only the reference, measurement, lifetime and sigma come
  // from the struct.
  Line written = Head(NotebookEvent::AnalysisSaved, line.Reference);
  written.update({{Key::Measurement, line.Measurement},
                  {Key::BackgroundChannels, {1, 700}},
                  {Key::DecayChannels, {790, 3500}},
                  {Key::TimeCalibrationNs, 0.0122},
                  {Key::LifetimeNs, line.LifetimeNs},
                  {Key::ChiSquared, 1.07},
                  {Key::DecayCounts, 98000},
                  {Key::LifetimeSigmaNs, line.LifetimeSigmaNs}});
  return Text(written);
}

// A reset line has only the head, with no measurement fields.
std::string ResetLine(const char* reference) {
  return Text(Head(NotebookEvent::SessionReset, reference));
}

void WriteNotebookOfABC(const std::string& text) {
  // The file is opened in binary mode so newlines are written as they are. It is truncated first,
  // so the text replaces the whole notebook.
  std::ofstream(*NotebookFileName(WorkingSessionFolder, "ABC"), std::ios::binary) << text;
}

std::vector<nlohmann::json> NotebookLines(const std::string& reference) {
  std::vector<nlohmann::json> lines;
  // If no file name comes back, or no file opens, getline fails at once and the result is empty.
  std::ifstream file(NotebookFileName(WorkingSessionFolder, reference).value_or(""));
  for (std::string line; std::getline(file, line);)
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}
