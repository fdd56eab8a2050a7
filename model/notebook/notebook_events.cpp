/*
 * Builds the notebook entries for the sample, the analysis, a reset and an export from the session
 * record. Each starts from BeginEntry and adds its members in a fixed order, which the ordered
 * JSON keeps on the written line. Glassware indexes become nominal sizes through SizeAt, and
 * floats go through Decimal. The analysis entry also derives the decay counts above the background
 * and the lifetime's uncertainty from the current measurement's saved ranges.
 */
#include "model/notebook/notebook_events.h"

#include <cstddef>

#include "catalogue/glassware.h"
#include "model/notebook/lifetime_uncertainty.h"
#include "model/notebook/notebook_schema.h"

namespace {

// The nominal size at a 0-based glassware index, or null.
template <std::size_t Size>
NotebookEntry SizeAt(const std::array<int, Size>& sizes, std::int32_t index) {
  // A negative or too-large index is written as null rather than read past the table.
  if (index < 0 || index >= static_cast<std::int32_t>(Size)) return nullptr;
  return sizes[static_cast<std::size_t>(index)];
}

}  // namespace

NotebookEntry SampleSavedEntry(const TSessionRecord& record, NotebookTime time) {
  NotebookEntry entry = BeginEntry(NotebookEvent::SampleSaved, record, time);
  entry[NotebookKey::WeightMg] = Decimal(record.SampleWeight);
  entry[NotebookKey::StockFlaskMl] = SizeAt(FlaskSizes, record.StockFlaskIndex);
  entry[NotebookKey::StockVolumeMl] = Decimal(record.StockVolume);
  entry[NotebookKey::AliquotUl] = SizeAt(AliquotSizes, record.AliquotIndex);
  entry[NotebookKey::DilutionFlaskMl] = SizeAt(FlaskSizes, record.DilutionFlaskIndex);
  entry[NotebookKey::DilutionVolumeMl] = Decimal(record.DilutionVolume);
  entry[NotebookKey::ConcentrationMolPerL] = Decimal(record.SampleConcentration);
  return entry;
}

NotebookEntry AnalysisSavedEntry(const TSessionRecord& record, NotebookTime time) {
  // m selects the same measurement's slot in every per-measurement array below, and the decay
  // counts are taken from that slot too.
  const int m = record.CurrentMeasurement;
  NotebookEntry entry = BeginEntry(NotebookEvent::AnalysisSaved, record, time);
  entry[NotebookKey::Measurement] = m;
  entry[NotebookKey::BackgroundChannels] = {record.AnaBackgroundLow[m],
                                            record.AnaBackgroundHigh[m]};
  entry[NotebookKey::DecayChannels] = {record.AnaDecayLow[m], record.AnaDecayHigh[m]};
  entry[NotebookKey::TimeCalibrationNs] = Decimal(record.AnaTimeCalibration[m]);
  entry[NotebookKey::LifetimeNs] = Decimal(record.AnaLifetime[m]);
  entry[NotebookKey::ChiSquared] = Decimal(record.AnaChiSquared[m]);
  // N is computed once and used both as decay_counts and as the input to the uncertainty, so the
  // two members always agree. N is zero or negative when the background outweighs the decay, and
  // lifetime_sigma_ns is then null.
  const double counts = DecayCountsAboveBackground(record, m);
  entry[NotebookKey::DecayCounts] = counts;
  // The channel count is the inclusive width of the decay range. For example, channels 100..355
  // give 256 channels, and at 0.05 ns per channel the window is 12.8 ns.
  entry[NotebookKey::LifetimeSigmaNs] =
      ValueOrNull(LifetimeSigmaNs(record.AnaLifetime[m], record.AnaTimeCalibration[m],
                                  record.AnaDecayHigh[m] - record.AnaDecayLow[m] + 1, counts));
  return entry;
}

// A reset and an export carry only the four opening members.
NotebookEntry SessionResetEntry(const TSessionRecord& record, NotebookTime time) {
  return BeginEntry(NotebookEvent::SessionReset, record, time);
}

NotebookEntry ReportExportedEntry(const TSessionRecord& record, NotebookTime time) {
  return BeginEntry(NotebookEvent::ReportExported, record, time);
}
