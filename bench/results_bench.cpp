// One iteration computes everything the results screen shows from a session record and a
// ten-measurement notebook: the notebook read from its file, the rows, the Arrhenius fit and the
// table as CSV text.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/notebook/notebook_file.h"
#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "model/results/session_results.h"
#include "session/session_record.h"

namespace {

// The notebook lines of measurement m, counted at temperature t, as the program appends them.
std::string MeasurementLines(int m, double t, double lifetimeNs) {
  // Fields shared by all three lines of a measurement, with m spliced in. The trailing comma lets
  // the next piece continue the same JSON object.
  const std::string head = R"("time":"2026-12-12T20:51:03Z","reference":"ABC","program":"1.1.0",)"
                           R"("measurement":)" +
                           std::to_string(m) + ",";
  // The instrument settings and temperatures of a counting line, which also closes the object and
  // the line. Start and minimum are t, end and maximum t + 0.05; std::to_string writes six
  // decimals, so t = 15 gives 15.000000.
  const std::string counted =
      R"("excitation_nm":340.0,"emission_nm":420.0,"excitation_bandpass_nm":8,)"
      R"("emission_bandpass_nm":8,"excitation_filter":"none","emission_filter":"none",)"
      R"("lamp":"LED 340","lamp_frequency_khz":1000,"detector":"PMT","tac_range_ns":50,)"
      R"("multiplier":1,"delay_side":"start","delay_ns":8,"counting_s":30.2,)"
      R"("total_counts":120000,"peak_channel":812,"peak_counts":4000,)"
      R"("conversions_per_pulse":0.012,"temperature_set_c":)" +
      std::to_string(t) + R"(,"temperature_start_c":)" + std::to_string(t) +
      R"(,"temperature_end_c":)" + std::to_string(t + 0.05) + R"(,"temperature_min_c":)" +
      std::to_string(t) + R"(,"temperature_max_c":)" + std::to_string(t + 0.05) + "}\n";
  // Three lines per measurement: prompt_saved and decay_saved both carry head and counted, and
  // analysis_saved carries head and the fit fields with this lifetime.
  return R"({"event":"prompt_saved",)" + head + counted + R"({"event":"decay_saved",)" + head +
         counted + R"({"event":"analysis_saved",)" + head +
         R"("background_channels":[1,700],"decay_channels":[790,3500],)"
         R"("time_calibration_ns":0.0122,"lifetime_ns":)" +
         std::to_string(lifetimeNs) +
         R"(,"chi_squared":1.07,"decay_counts":98000,"lifetime_sigma_ns":0.016})"
         "\n";
}

// Everything before the loop is setup and is not timed. The notebook is written once, and each
// iteration times reading it back, computing the rows and fit, and making the CSV.
void WholeResultsScreen(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "results_bench";
  std::filesystem::create_directories(folder);
  auto record = std::make_unique<TSessionRecord>();
  record->MinTemperature = 10.0f;
  // Truncating keeps lines left by an earlier run out of the notebook.
  std::ofstream notebook(*NotebookFileName(folder.string(), "ABC"),
                         std::ios::binary | std::ios::trunc);
  for (int m = 1; m <= MeasurementCount; ++m) {
    // m = 1 gives 15 °C, m = 2 gives 20 °C, and so on in steps of 5 degrees.
    const double t = 10.0 + 5.0 * m;
    // The lifetime falls as the absolute temperature rises, in Arrhenius form, so the results give
    // a straight line to fit.
    const double lifetimeNs = 2e-6 * std::exp(40.0 / (0.008314472 * (t + 273.15)));
    // All three steps are marked done for each measurement, matching its three notebook lines.
    record->PromptRecorded[m] = record->DecayRecorded[m] = record->AnalysisSaved[m] = true;
    record->AnaLifetime[m] = static_cast<float>(lifetimeNs);
    record->AnaChiSquared[m] = 1.07f;
    notebook << MeasurementLines(m, t, lifetimeNs);
  }
  // Closing flushes the file before the timed loop reads it.
  notebook.close();
  for (auto _ : state) {
    const SessionResults results = ComputeResults(*record, ReadNotebook(folder.string(), "ABC"));
    benchmark::DoNotOptimize(ResultsCsv(results));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(WholeResultsScreen)->Unit(benchmark::kMillisecond);

}  // namespace
