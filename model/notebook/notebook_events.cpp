#include "model/notebook/notebook_events.h"

#include <cstddef>

#include "catalogue/glassware.h"
#include "model/notebook/lifetime_uncertainty.h"

namespace {

// The nominal size at a 0-based glassware index, or null.
template <std::size_t Size>
NotebookEntry SizeAt(const std::array<int, Size>& sizes, std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Size)) return nullptr;
  return sizes[static_cast<std::size_t>(index)];
}

}  // namespace

NotebookEntry SampleSavedEntry(const TSessionRecord& record, NotebookTime time) {
  NotebookEntry entry = BeginEntry("sample_saved", record, time);
  entry["weight_mg"] = Decimal(record.SampleWeight);
  entry["stock_flask_ml"] = SizeAt(FlaskSizes, record.StockFlaskIndex);
  entry["stock_volume_ml"] = Decimal(record.StockVolume);
  entry["aliquot_ul"] = SizeAt(AliquotSizes, record.AliquotIndex);
  entry["dilution_flask_ml"] = SizeAt(FlaskSizes, record.DilutionFlaskIndex);
  entry["dilution_volume_ml"] = Decimal(record.DilutionVolume);
  entry["concentration_mol_per_l"] = Decimal(record.SampleConcentration);
  return entry;
}

NotebookEntry AnalysisSavedEntry(const TSessionRecord& record, NotebookTime time) {
  const int m = record.CurrentMeasurement;
  NotebookEntry entry = BeginEntry("analysis_saved", record, time);
  entry["measurement"] = m;
  entry["background_channels"] = {record.AnaBackgroundLow[m], record.AnaBackgroundHigh[m]};
  entry["decay_channels"] = {record.AnaDecayLow[m], record.AnaDecayHigh[m]};
  entry["time_calibration_ns"] = Decimal(record.AnaTimeCalibration[m]);
  entry["lifetime_ns"] = Decimal(record.AnaLifetime[m]);
  entry["chi_squared"] = Decimal(record.AnaChiSquared[m]);
  const double counts = DecayCountsAboveBackground(record, m);
  entry["decay_counts"] = counts;
  entry["lifetime_sigma_ns"] =
      ValueOrNull(LifetimeSigmaNs(record.AnaLifetime[m], record.AnaTimeCalibration[m],
                                  record.AnaDecayHigh[m] - record.AnaDecayLow[m] + 1, counts));
  return entry;
}

NotebookEntry SessionResetEntry(const TSessionRecord& record, NotebookTime time) {
  return BeginEntry("session_reset", record, time);
}

NotebookEntry ReportExportedEntry(const TSessionRecord& record, NotebookTime time) {
  return BeginEntry("report_exported", record, time);
}
