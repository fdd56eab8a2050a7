#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "session/bounded_file.h"
#include "session/indexed_array.h"
#include "session/session_record.h"

// What the lab notebook says about a session's measurements, as the results read it. Each value
// is the one its line recorded; a value the line lacks (or holds as something other than a
// number or text) reads as not recorded.

// A prompt or decay as it was counted ("prompt_saved", "decay_saved").
struct CountedCurve {
  std::optional<double> ExcitationNm;
  std::optional<double> EmissionNm;
  std::optional<double> TacRangeNs;
  std::optional<double> Multiplier;
  std::optional<std::string> DelaySide;  // "start" or "stop"
  std::optional<double> DelayNs;
  std::optional<double> ConversionsPerPulse;  // mean TAC conversions per lamp pulse
  // The sample's actual temperature over the counting, in degrees Celsius.
  std::optional<double> TemperatureMinC;
  std::optional<double> TemperatureMaxC;
  // The lamp pulses of the counting are their product (kHz × 1000 × s).
  std::optional<double> LampFrequencyKhz;
  std::optional<double> CountingS;
};

// An analysis as it was saved ("analysis_saved").
struct SavedAnalysis {
  std::optional<double> LifetimeNs;
  std::optional<double> LifetimeSigmaNs;  // statistical uncertainty of the lifetime
  std::optional<double> ChiSquared;
  std::optional<double> DecayCounts;  // counts in the decay range above the background
};

// The latest event of each kind for one measurement since the last session reset.
struct NotebookMeasurement {
  std::optional<CountedCurve> Prompt;
  std::optional<CountedCurve> Decay;
  std::optional<SavedAnalysis> Analysis;
};

// A session without a notebook (or an empty one) has nothing recorded for any measurement.
struct Notebook {
  OneBased<NotebookMeasurement, MeasurementCount> Measurements{};
  std::optional<CountedCurve> LatestCurve;  // the last prompt or decay counted, of any measurement
  std::string Problem;  // why the notebook file was not read (NotebookText); empty when it was
};

// A whole session's notebook is a few kilobytes (the three measurements of a typical road: 4 KB);
// a file beyond this limit is no notebook of ours and is not read.
constexpr std::uint64_t NotebookSizeLimit = Megabytes(16);
// A notebook line is under 2 KB; a line beyond this limit makes the file damaged.
constexpr std::size_t NotebookLineLimit = std::size_t{64} << 10;
// A notebook line is one flat object; a line nested deeper is no line of ours.
constexpr int NotebookDepthLimit = 8;

// The text of a notebook file, read up to the limit.
struct NotebookText {
  std::string Text;  // empty when the file is missing or has a Problem
  // Why the file was not read, by its name; empty when it was, or is missing:
  // "ABC.notebook is larger than 16 MB: not read.", "ABC.notebook cannot be read: permission
  // denied", "ABC.notebook is not a regular file: not read.", "ABC.notebook is damaged: line 1
  // is longer than 64 KB."
  std::string Problem;
};

NotebookText ReadNotebookText(const std::string& path);

// Reads notebook text forgivingly: lines that are not one JSON object (a torn last line,
// garbage, a line beyond NotebookLineLimit or nested beyond NotebookDepthLimit), lines of another
// reference, events of no measurement 1..10 and unknown fields are passed over; a later event of
// a kind replaces an earlier one of its measurement; a "session_reset" forgets everything before
// it. The reference is UTF-8, as the notebook writes it (a record's is String32::Utf8()).
Notebook ParseNotebook(std::string_view text, std::string_view reference);

// The notebook of the session with the reference (the record's Latin-1 text), read from
// NotebookFileName(folder, reference) by ReadNotebookText; a missing file reads as no notebook,
// one with a Problem too, with its Problem.
Notebook ReadNotebook(std::string_view folder, std::string_view reference);
