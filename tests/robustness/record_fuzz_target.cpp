// The record fuzz target, the light one: arbitrary bytes are written where the session loader
// reads and loaded (the loader brings a damaged record into range), and the core then reads the
// loaded record as the screens do, without the screens: the instrument settings and the sample,
// session control's offers, each measurement's analysis with a fit, the notebook lines that
// saving each step would append, and the results with the Arrhenius fit. A thousand inputs a
// second and more, where the session target manages a few. A refused file must leave the record
// as it was, a repaired record must need no further repair, and the results must show numbers.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "catalogue/catalogue_limits.h"
#include "model/analysis/analysis_ranges.h"
#include "model/analysis/decay_analysis.h"
#include "model/analysis/lifetime_fit.h"
#include "model/control/session_offers.h"
#include "model/instrument/instrument_settings.h"
#include "model/instrument/recorded_curve.h"
#include "model/instrument/settings_record.h"
#include "model/notebook/counting_watch.h"
#include "model/notebook/curve_entry.h"
#include "model/notebook/notebook_events.h"
#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "model/results/session_results.h"
#include "robustness/non_number.h"
#include "session/session_file.h"
#include "session/session_record.h"
#include "session/session_repair.h"
#include "support/created_session.h"
#include "support/same_bytes.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* FuzzReference = "FUZZ";
constexpr const char* FuzzFile = "Sessions/FUZZ.qlx";

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

// Everything one run of inputs shares: a scratch working folder, the session file the inputs are
// written to, the catalogues' sizes, the session the student had loaded before (a refused file
// leaves it in place) and the record the input is loaded over.
struct FuzzHarness {
  ScratchFolder folder;
  int file = ::open(FuzzFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  CatalogueLimits catalogues = InstalledCatalogueLimits();
  std::unique_ptr<TSessionRecord> previous = CreatedRecord("PREVIOUS");
  std::unique_ptr<TSessionRecord> loaded = std::make_unique<TSessionRecord>();
  std::unique_ptr<TSessionRecord> scratch = std::make_unique<TSessionRecord>();
  std::unique_ptr<TDecayAnalysis> analysis = std::make_unique<TDecayAnalysis>();
};

// Writes the input as the whole session file over the previous one, in place: truncating first
// would hand the file's pages back and take new ones for every input.
void WriteInPlace(int file, const std::uint8_t* data, std::size_t size) {
  if (file < 0 || ::pwrite(file, data, size, 0) != static_cast<ssize_t>(size) ||
      ::ftruncate(file, static_cast<off_t>(size)) != 0)
    Fail("the session file could not be written");
}

// The measurement screen's reading: the settings it starts from, the sample it loads in either
// mode, the channel width, the monochromators' windows and a few ticks of movement.
void ReadSettings(const TSessionRecord& record) {
  TInstrumentSettings settings = SettingsFromRecord(record);
  for (const bool promptMode : {true, false}) {
    TSampleState sample;
    PrepareSample(record, promptMode, sample);
  }
  (void)TimeScaleOf(settings);
  (void)MonochromatorWindow(settings.Excitation.Wavelength, settings.Excitation.Bandpass);
  (void)MonochromatorWindow(settings.Emission.Wavelength, settings.Emission.Bandpass);
  settings.Excitation.Target = settings.Excitation.Wavelength + 30;
  settings.TemperatureTarget = settings.SampleTemperature - 3;
  for (int tick = 0; tick < 4; ++tick) AdvanceSettings(settings);
}

// A counting watch as a short counting at the record's temperature leaves it.
TCountingWatch WatchOf(const TSessionRecord& record) {
  const std::int32_t temperature = SettingsFromRecord(record).SampleTemperature;
  return {.CountedTicks = 100,
          .Conversions = 20'000,
          .LampPulses = 1'000'000,
          .TemperatureStart = temperature,
          .TemperatureEnd = temperature,
          .TemperatureMin = temperature,
          .TemperatureMax = temperature,
          .TemperatureSet = temperature};
}

// Session control's offers and, for each measurement, the notebook lines that saving its curves
// and analysis would append and, where session control offers the analysis, the analysis
// screen's working set, its range counts and the estimate "Analyse" starts from. The fit itself
// runs for the record's current measurement alone: it is the same code for every measurement,
// the mutator moves the current one, and ten fits would take most of an input's time. Returns
// the lines as the notebook's text.
std::string ReadMeasurements(TSessionRecord& record, TDecayAnalysis& analysis) {
  for (const LoginStep step : {LoginStep::Reference, LoginStep::Password, LoginStep::LoggedIn})
    (void)OffersFor(record, step);
  const int fitted = record.CurrentMeasurement;
  const auto time = std::chrono::system_clock::time_point(std::chrono::seconds(1'797'000'000));
  const TCountingWatch watch = WatchOf(record);
  std::string notebook;
  for (int m = 1; m <= MeasurementCount; ++m) {
    record.CurrentMeasurement = m;
    const SessionOffers offers = OffersFor(record, LoginStep::LoggedIn);
    if (offers.Analysis.Go || offers.Analysis.View) {
      LoadAnalysis(analysis, record);
      (void)RangeCounts(analysis);
      (void)EstimateLifetime(analysis);
      if (m == fitted) (void)AnalyseDecay(analysis);
    }
    for (const TCurve curve : {TCurve::Prompt, TCurve::Decay}) {
      if (CurveRecorded(record, curve))
        notebook += CurveSavedEntry(record, curve, watch, time).dump() + "\n";
    }
    if (record.AnalysisSaved[m]) notebook += AnalysisSavedEntry(record, time).dump() + "\n";
  }
  return notebook;
}

// The results screen and the saved results table, from the record and its notebook.
void ReadResults(const TSessionRecord& record, const std::string& notebook) {
  const SessionResults results =
      ComputeResults(record, ParseNotebook(notebook, record.SessionReference.Utf8()));
  std::string shown = ResultsCsv(results) + FitSummaryText(results.Fit);
  for (const ResultRow& row : results.Rows) {
    for (const std::string& cell : ResultCells(row)) shown += cell + ",";
    for (const ResultNote note : row.Notes) shown += NoteText(note);
  }
  if (ShowsNonNumber(shown)) Fail("the results show a non-number:", shown);
  (void)ArrheniusPlotText(results.Fit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHarness harness;
  WriteInPlace(harness.file, data, size);
  TSessionRecord& record = *harness.loaded;
  record = *harness.previous;
  if (!LoadSession("Sessions", record, FuzzReference, harness.catalogues)) {
    if (!SameBytes(record, *harness.previous)) Fail("a refused file changed the record");
    return 0;
  }
  // Whatever the loader let through is in range: a second repair keeps every byte.
  *harness.scratch = record;
  BringIntoRange(*harness.scratch, harness.catalogues);
  if (!SameBytes(*harness.scratch, record)) Fail("a loaded record needed a second repair");

  ReadSettings(record);
  const std::string notebook = ReadMeasurements(*harness.scratch, *harness.analysis);
  ReadResults(record, notebook);
  return 0;
}
