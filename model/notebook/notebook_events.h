#pragma once

#include "model/notebook/notebook_entry.h"
#include "session/session_record.h"

// The notebook's entries for the sample, the analysis, a reset and an export, each built from
// the record as it was just saved (the measured curves have theirs in curve_entry.h). Units are
// in the names; a value the record holds out of its range is written as null.

// "sample_saved": weight_mg, stock_flask_ml and dilution_flask_ml (the flasks' nominal sizes),
// stock_volume_ml and dilution_volume_ml (as filled), aliquot_ul, concentration_mol_per_l.
NotebookEntry SampleSavedEntry(const TSessionRecord& record, NotebookTime time);

// "analysis_saved" of the current measurement: background_channels and decay_channels as
// [low, high], time_calibration_ns, lifetime_ns, chi_squared, decay_counts (the counts of the
// decay range above the background) and lifetime_sigma_ns (its statistical uncertainty, null
// when it has none).
NotebookEntry AnalysisSavedEntry(const TSessionRecord& record, NotebookTime time);

// "session_reset": everything saved before it is history.
NotebookEntry SessionResetEntry(const TSessionRecord& record, NotebookTime time);

// "report_exported": an export report was written.
NotebookEntry ReportExportedEntry(const TSessionRecord& record, NotebookTime time);
