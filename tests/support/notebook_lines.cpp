#include "support/notebook_lines.h"

#include <fstream>

#include "model/notebook/notebook_file.h"

namespace {

std::string Head(const char* event, const char* reference) {
  return std::string(R"({"event":")") + event + R"(","time":"2026-12-12T20:51:03Z","reference":")" +
         reference + R"(","program":"1.1.0")";
}

std::string Number(const char* field, double value) {
  return std::string(",\"") + field + "\":" + std::to_string(value);
}

}  // namespace

std::string NotebookLine(const CountedLine& line) {
  const double start = line.TemperatureMinC;
  const double end = line.TemperatureMaxC;
  return Head(line.Event, line.Reference) + R"(,"measurement":)" +
         std::to_string(line.Measurement) +
         R"(,"excitation_nm":340.0,"emission_nm":420.0,"excitation_bandpass_nm":8,)"
         R"("emission_bandpass_nm":8,"excitation_filter":"none","emission_filter":"none",)"
         R"("lamp":"LED 340","lamp_frequency_khz":1000,"detector":"PMT")" +
         Number("tac_range_ns", line.TacRangeNs) +
         R"(,"multiplier":1,"delay_side":"start","delay_ns":8,"counting_s":30.2,)"
         R"("total_counts":120000,"peak_channel":812,"peak_counts":4000)" +
         Number("conversions_per_pulse", line.ConversionsPerPulse) +
         Number("temperature_set_c", start) + Number("temperature_start_c", start) +
         Number("temperature_end_c", end) + Number("temperature_min_c", line.TemperatureMinC) +
         Number("temperature_max_c", line.TemperatureMaxC) + "}\n";
}

std::string NotebookLine(const AnalysisLine& line) {
  return Head("analysis_saved", line.Reference) + R"(,"measurement":)" +
         std::to_string(line.Measurement) +
         R"(,"background_channels":[1,700],"decay_channels":[790,3500],)"
         R"("time_calibration_ns":0.0122)" +
         Number("lifetime_ns", line.LifetimeNs) + R"(,"chi_squared":1.07,"decay_counts":98000)" +
         Number("lifetime_sigma_ns", line.LifetimeSigmaNs) + "}\n";
}

std::string ResetLine(const char* reference) {
  return Head("session_reset", reference) + "}\n";
}

void WriteNotebookOfABC(const std::string& text) {
  std::ofstream(*NotebookFileName("ABC"), std::ios::binary) << text;
}

std::vector<nlohmann::json> NotebookLines(const std::string& reference) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(NotebookFileName(reference).value_or(""));
  for (std::string line; std::getline(file, line);)
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}
