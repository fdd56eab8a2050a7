/*
 * Produces class sessions by driving the photon-counting engine. RecordSession fills a record's
 * header with system 1 defaults and takes the typical decay settings. For each measurement it
 * counts a prompt and a decay on fresh instruments, stores them, writes the settings and runs the
 * student's analysis, which reads the stored prompt. NotebookLines then builds the notebook from
 * the finished record. NotebookWithCounting later rewrites its prompt and decay lines with counter
 * figures, and WriteRecordedSession saves the record and the notebook side by side.
 */
#include "harness/recorded_class.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "catalogue/fluorophore_catalogue.h"
#include "harness/engine_scenarios.h"
#include "model/analysis/analysis_ranges.h"
#include "model/analysis/decay_analysis.h"
#include "model/analysis/lifetime_fit.h"
#include "model/common/program_version.h"
#include "model/creation/session_creation.h"
#include "model/instrument/count_model.h"
#include "model/instrument/instrument_engine.h"
#include "model/instrument/settings_record.h"
#include "model/notebook/notebook_schema.h"
#include "session/session_file.h"
#include "session/session_names.h"

namespace {

constexpr int System = 1;
constexpr int BackgroundWidth = 300;  // channels, ending 100 before the prompt's rise
constexpr int DecayWidth = 3000;      // channels, from 30 before the prompt's rise
constexpr double TickSeconds = 0.1;   // of counting
// Lamp pulses per second for each kHz of lamp frequency.
constexpr double PulsesPerKhzSecond = 1000.0;

void FillHeader(TSessionRecord& r, const std::string& reference, const std::string& name) {
  r.Signature.Assign(SessionSignature);
  r.SessionReference.Assign(reference);
  r.Password.Assign("secret");
  r.StudentNames.Assign(name);
  r.SystemNumber = System;
  r.MolecularWeight = DefaultMolecularWeight(System);
  r.FluorophorePercent = DefaultFluorophorePercent(System);
  r.AbsorptionScaling = DefaultAbsorptionScaling(System);
  r.QuantumYield = DefaultQuantumYield(System);
  r.LifetimeAtMinTemp = DefaultLifetime(System);
  r.MinTemperature = DefaultMinTemperature(System);
  r.MaxTemperature = DefaultMaxTemperature(System);
  r.ActivationEnergy = DefaultActivationEnergy(System);
  CopySystemSpectra(r, System);
  ResetSession(r);
}

// A new instrument for each count, so no histogram, carries or acquisition state pass between
// measurements; the sample is prepared from the record as the scatterer when prompt is true.
Histogram Count(const TInstrumentSettings& settings, const TSessionRecord& record, bool prompt,
                int ticks) {
  auto instrument = std::make_unique<TInstrument>();
  instrument->Settings = settings;
  PrepareSample(record, prompt, instrument->Sample);
  instrument->Acquisition.Acquiring = true;
  for (int tick = 0; tick < ticks; ++tick) EngineTick(*instrument, prompt);
  return instrument->Acquisition.McaCounts;
}

// The student's analysis: the background well before the prompt, the decay range from just
// before its rise, the true channel width as calibration, the automatic estimate.
void Analyse(TSessionRecord& record, int m, float channelWidth) {
  record.CurrentMeasurement = m;
  auto analysis = std::make_unique<TDecayAnalysis>();
  LoadAnalysis(*analysis, record);
  const int rise = PromptRise(record.PromptCounts[m]);
  // The clamps keep every range inside the histogram. For a prompt rising at channel 50 the decay
  // runs 20..3050, the background ends at 2 and starts at 1.
  SetDecayHigh(*analysis, std::min(rise + DecayWidth, ChannelCount));
  SetDecayLow(*analysis, std::max(rise - 30, 4));
  SetBackgroundHigh(*analysis, std::max(rise - 100, 2));
  SetBackgroundLow(*analysis, std::max(rise - 100 - BackgroundWidth, 1));
  analysis->TimeCalibration = channelWidth;
  // AnalyseDecay runs only when EstimateLifetime returns false; a true result from either means
  // nothing from this call is stored or remembered in the record.
  if (EstimateLifetime(*analysis) || AnalyseDecay(*analysis)) return;
  StoreAnalysis(*analysis, record);
  RememberSettings(*analysis, record);
}

// Every notebook line starts from these common keys, with a fixed time so the output is the same
// on every run.
nlohmann::json Event(const char* event, const TSessionRecord& record, int m) {
  return {{NotebookKey::Event, event},
          {NotebookKey::Time, "2026-12-01T10:00:00Z"},
          {NotebookKey::Reference, record.SessionReference.Utf8()},
          {NotebookKey::Program, ProgramVersion},
          {NotebookKey::Measurement, m}};
}

// The counter settings are fixed, and one temperature serves as set, start, end, minimum and
// maximum; NotebookWithCounting overwrites ConversionsPerPulse with the counted figure.
nlohmann::json Counted(const char* event, const TSessionRecord& record, int m,
                       double temperatureC) {
  nlohmann::json line = Event(event, record, m);
  line.update({{NotebookKey::TacRangeNs, 50},
               {NotebookKey::Multiplier, 1},
               {NotebookKey::DelaySide, NotebookDelaySide::Start},
               {NotebookKey::DelayNs, 0},
               {NotebookKey::ConversionsPerPulse, 0.01},
               {NotebookKey::TemperatureSetC, temperatureC},
               {NotebookKey::TemperatureStartC, temperatureC},
               {NotebookKey::TemperatureEndC, temperatureC},
               {NotebookKey::TemperatureMinC, temperatureC},
               {NotebookKey::TemperatureMaxC, temperatureC}});
  return line;
}

// One sample line, then for each measurement a prompt and a decay line, and an analysis line only
// where the analysis was saved.
std::string NotebookLines(const TSessionRecord& record, int measurements) {
  std::string text = Event(NotebookEvent::SampleSaved, record, 0).dump() + "\n";
  for (int m = 1; m <= measurements; ++m) {
    const double temperature = RecordedTemperature(record, m, measurements);
    text += Counted(NotebookEvent::PromptSaved, record, m, temperature).dump() + "\n";
    text += Counted(NotebookEvent::DecaySaved, record, m, temperature).dump() + "\n";
    if (!record.AnalysisSaved[m]) continue;
    nlohmann::json analysis = Event(NotebookEvent::AnalysisSaved, record, m);
    // The sigma is the lifetime over the square root of the counts in the analysed decay range: 10
    // ns over 10000 counts gives 0.1 ns.
    const double counts =
        RangeSum(record.DecayCounts[m], record.AnaDecayLow[m], record.AnaDecayHigh[m]);
    analysis.update({{NotebookKey::TimeCalibrationNs, record.AnaTimeCalibration[m]},
                     {NotebookKey::LifetimeNs, record.AnaLifetime[m]},
                     {NotebookKey::ChiSquared, record.AnaChiSquared[m]},
                     {NotebookKey::DecayCounts, counts},
                     {NotebookKey::LifetimeSigmaNs, record.AnaLifetime[m] / std::sqrt(counts)}});
    text += analysis.dump() + "\n";
  }
  return text;
}

}  // namespace

// The first channel at which the prompt reaches a tenth of its peak.
int PromptRise(const Histogram& prompt) {
  // Comparing prompt[c] × 10 with the peak needs no division: for a peak of 1000 the first channel
  // holding at least 100 counts is returned, ChannelCount when none before it does, and 1 for an
  // all-zero prompt.
  const std::int32_t peak = *std::max_element(prompt.begin(), prompt.end());
  int c = 1;
  while (c < ChannelCount && prompt[c] * 10 < peak) ++c;
  return c;
}

// Each line is parsed and dumped again; only prompt and decay lines change. Their conversions per
// pulse are the histogram total over the pulses counted: 200 ticks are 20 s, which at 5000 kHz is
// 1e8 pulses.
std::string NotebookWithCounting(const RecordedSession& session, int ticks) {
  std::string text;
  std::istringstream lines(session.Notebook);
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json entry = nlohmann::json::parse(line);
    const bool decay = entry[NotebookKey::Event] == NotebookEvent::DecaySaved;
    if (decay || entry[NotebookKey::Event] == NotebookEvent::PromptSaved) {
      const int m = entry[NotebookKey::Measurement];
      double total = 0.0;
      // The sum is taken in a double, so no 32-bit total can overflow.
      for (const std::int32_t n :
           decay ? session.Record->DecayCounts[m] : session.Record->PromptCounts[m])
        total += n;
      const double seconds = ticks * TickSeconds;
      const double pulses = session.Record->LampFrequency * PulsesPerKhzSecond * seconds;
      entry[NotebookKey::LampFrequencyKhz] = session.Record->LampFrequency;
      entry[NotebookKey::CountingS] = seconds;
      entry[NotebookKey::ConversionsPerPulse] = total / pulses;
    }
    text += entry.dump() + "\n";
  }
  return text;
}

// Spreads the measurements evenly over the session's range, rounded to whole degrees; a single
// measurement is at the minimum. For 20..60 with 5 measurements: 20, 30, 40, 50, 60.
double RecordedTemperature(const TSessionRecord& record, int m, int measurements) {
  const double low = record.MinTemperature;
  const double high = record.MaxTemperature;
  return measurements < 2 ? low : std::round(low + (high - low) * (m - 1) / (measurements - 1));
}

RecordedSession RecordSession(const std::string& reference, const std::string& name,
                              int measurements, int ticks) {
  // The sample TypicalDecay prepares is thrown away; only its settings are kept, with the
  // temperature range replaced by the record's.
  auto record = std::make_unique<TSessionRecord>();
  FillHeader(*record, reference, name);
  TInstrumentSettings settings;
  auto unused = std::make_unique<TSampleState>();
  TypicalDecay(settings, *unused);
  settings.TemperatureLow = static_cast<std::int32_t>(record->MinTemperature);
  settings.TemperatureHigh = static_cast<std::int32_t>(record->MaxTemperature);
  record->SamplePrepared = true;
  // The peak is taken over the whole stored absorption spectrum, not only 300..390 nm as
  // TypicalDecay searches.
  record->SampleConcentration =
      1.0f / *std::max_element(record->SoluteAbsorption.begin(), record->SoluteAbsorption.end());
  // One width for all measurements, since nothing in the loop changes the time settings.
  const float channelWidth = BaseChannelWidth * static_cast<float>(TimeScaleOf(settings));
  for (int m = 1; m <= measurements; ++m) {
    // The settings hold hundredths of a degree, so 30 °C becomes 3000; the sample and the target
    // start equal.
    settings.SampleTemperature = settings.TemperatureTarget =
        static_cast<std::int32_t>(std::lround(RecordedTemperature(*record, m, measurements) * 100));
    // The prompt: the scatterer seen at the exciting wavelength.
    TInstrumentSettings prompt = settings;
    // Only the emission wavelength moves onto the excitation wavelength; bandpasses, filters and
    // temperature stay as for the decay.
    prompt.Emission.Wavelength = prompt.Emission.Target = settings.Excitation.Wavelength;
    record->PromptCounts[m] = Count(prompt, *record, true, ticks);
    record->PromptRecorded[m] = true;
    record->DecayCounts[m] = Count(settings, *record, false, ticks);
    record->DecayRecorded[m] = true;
    WriteSettings(settings, *record);
    Analyse(*record, m, channelWidth);
  }
  // The notebook is built from the finished record, so it sees every analysis that was saved.
  RecordedSession session{std::move(record), {}};
  session.Notebook = NotebookLines(*session.Record, measurements);
  return session;
}

void WriteRecordedSession(const std::filesystem::path& folder, const RecordedSession& session,
                          const std::string& reference) {
  // Works on a copy, so the caller's record keeps its reference; an empty reference keeps the
  // session's own.
  auto record = std::make_unique<TSessionRecord>(*session.Record);
  if (!reference.empty()) record->SessionReference.Assign(reference);
  const std::string name = record->SessionReference.Text();
  // The record's raw bytes, SessionRecordSize of them, are the session file.
  std::ofstream(SessionPath(folder.string(), name, SessionFileExtension), std::ios::binary)
      .write(reinterpret_cast<const char*>(record.get()), SessionRecordSize);
  std::ofstream notebook(SessionPath(folder.string(), name, NotebookExtension), std::ios::binary);
  std::istringstream lines(session.Notebook);
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json entry = nlohmann::json::parse(line);
    // Each line's reference is replaced by the one written, so the notebook matches the session
    // file.
    entry[NotebookKey::Reference] = record->SessionReference.Utf8();
    notebook << entry.dump() << "\n";
  }
}
