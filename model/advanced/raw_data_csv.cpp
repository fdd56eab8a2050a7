#include "model/advanced/raw_data_csv.h"

#include <charconv>
#include <optional>
#include <vector>

#include "model/advanced/session_decays.h"
#include "model/analysis/lifetime_fit.h"
#include "model/text/csv_text.h"

namespace {

// Locale-free numbers: fixed decimals, or the shortest text that reads back as the same float.
std::string Fixed(double value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return {text, end.ptr};
}

std::string Shortest(float value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value);
  return {text, end.ptr};
}

}  // namespace

std::string RawDataCsv(const TSessionRecord& record, const Notebook& notebook) {
  std::string csv = CsvLine({"measurement", "temperature_c", "channel", "time_ns", "prompt_counts",
                             "decay_counts", "fit_counts", "residual"});
  for (int m = 1; m <= MeasurementCount; ++m) {
    const bool prompt = record.PromptRecorded[m];
    const bool decay = record.DecayRecorded[m];
    if (!prompt && !decay) continue;
    const std::optional<double> temperature = DecayTemperatureC(notebook, m);
    const bool analysed = record.AnalysisSaved[m];
    const float calibration = record.AnaTimeCalibration[m];
    const bool timed = analysed && IsValidCalibration(calibration);
    for (int c = 1; c <= ChannelCount; ++c) {
      const bool fitted = analysed && c >= record.AnaDecayLow[m] && c <= record.AnaDecayHigh[m];
      csv += CsvLine({std::to_string(m), temperature ? Fixed(*temperature, 2) : "",
                      std::to_string(c), timed ? Fixed((c - 1) * double{calibration}, 5) : "",
                      prompt ? std::to_string(record.PromptCounts[m][c]) : "",
                      decay ? std::to_string(record.DecayCounts[m][c]) : "",
                      fitted ? Shortest(record.AnaFittedCurve[m][c]) : "",
                      fitted ? Shortest(record.AnaResiduals[m][c]) : ""});
    }
  }
  return csv;
}
