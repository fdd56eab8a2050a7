/*
 * Records one simulated class through the lab session and returns its linked decays with the mean
 * conversions per pulse. For each temperature in turn it counts and saves a prompt, then a decay,
 * through the engine, then runs the analysis screen's steps and commits the analysis. Each save
 * writes into the session record first and then commits a notebook entry built from it. Afterwards
 * it reads the notebook back, links the decays to it, and deletes the session and notebook files,
 * so the next class recorded under the same reference does not find them.
 */
#include "lab_recorded_class.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "harness/engine_scenarios.h"
#include "harness/recorded_class.h"
#include "model/advanced/session_decays.h"
#include "model/analysis/analysis_ranges.h"
#include "model/analysis/decay_analysis.h"
#include "model/analysis/lifetime_fit.h"
#include "model/creation/session_creation.h"
#include "model/instrument/count_model.h"
#include "model/instrument/recorded_curve.h"
#include "model/instrument/settings_record.h"
#include "model/lab/lab_session.h"
#include "model/notebook/curve_entry.h"
#include "model/notebook/notebook_events.h"
#include "model/results/notebook_reading.h"
#include "session/session_names.h"
#include "support/created_session.h"

namespace {

constexpr char Reference[] = "SOAK";
constexpr int System = 1;
constexpr int LowestTemperature = 20;  // °C, the session's range
constexpr int HighestTemperature = 60;

// The channel of the prompt's highest count, with the index shifted by Histogram::First to a
// channel number; on a tie, max_element gives the first.
int PromptPeak(const Histogram& prompt) {
  return Histogram::First +
         static_cast<int>(std::max_element(prompt.begin(), prompt.end()) - prompt.begin());
}

// Counts the current measurement's curve with the settings, as the measurement screen does
// between "Start" and "Save and Return", and saves it through the lab session.
void CountAndSave(LabSession& lab, const TInstrumentSettings& settings, TCurve curve, int ticks) {
  // The same flag goes to both PrepareSample and EngineTick, so the sample and the counting both
  // follow the curve being recorded.
  const bool prompt = curve == TCurve::Prompt;
  auto instrument = std::make_unique<TInstrument>();
  instrument->Settings = settings;
  PrepareSample(lab.Session, prompt, instrument->Sample);
  instrument->Acquisition.Acquiring = true;
  TCountingWatch watch;
  // The watch sees only the ticks that CountedTickOf reports, and the saved entry is built from
  // it.
  for (int tick = 0; tick < ticks; ++tick) {
    EngineTick(*instrument, prompt);
    if (const std::optional<TCountedTick> counted = CountedTickOf(*instrument))
      WatchTick(watch, *counted);
  }
  // Acquisition is stopped before the counts are stored, and the curve and settings are written
  // into the session before Commit builds its entry from that session.
  instrument->Acquisition.Acquiring = false;
  StoreCurve(instrument->Acquisition.McaCounts, curve, lab.Session);
  WriteSettings(settings, lab.Session);
  lab.Commit(CurveSavedEntry(lab.Session, curve, watch, std::chrono::system_clock::now()));
}

// The analysis screen's road: ranges set on the prompt, the calibration typed, the automatic
// estimate, Analyse, "Save and Return".
void AnalyseAndSave(LabSession& lab, const ClassSession& session) {
  TSessionRecord& record = lab.Session;
  auto analysis = std::make_unique<TDecayAnalysis>();
  LoadAnalysis(*analysis, record);
  const Histogram& prompt = record.PromptCounts[record.CurrentMeasurement];
  const int rise = PromptRise(prompt);
  // With a rise at channel 500: BeforeRise starts at 470, AtTenPercent at 500, and AtPeak at the
  // prompt's highest channel.
  const int start = session.Start == RangeStart::BeforeRise     ? rise - 30
                    : session.Start == RangeStart::AtTenPercent ? rise
                                                                : PromptPeak(prompt);
  SetDecayHigh(*analysis, std::min(rise + 3000, ChannelCount));
  SetDecayLow(*analysis, start);
  // The background lies 100 to 400 channels before the rise, held at 2 and 1 at least: with a rise
  // at 300 it becomes 1 to 200.
  SetBackgroundHigh(*analysis, std::max(rise - 100, 2));
  SetBackgroundLow(*analysis, std::max(rise - 400, 1));
  AcceptTimeCalibration(*analysis, session.TypedCalibration);
  // When either call returns true, nothing is stored or committed, so this measurement yields no
  // linked decay and the soak test counts it as unlinked.
  if (EstimateLifetime(*analysis) || AnalyseDecay(*analysis)) return;
  StoreAnalysis(*analysis, record);
  RememberSettings(*analysis, record);
  lab.Commit(AnalysisSavedEntry(record, std::chrono::system_clock::now()));
}

void CreateSession(TSessionRecord& record, const ClassSession& session) {
  FillCreatedSession(record, Reference);
  CopySystemSpectra(record, System);
  record.LifetimeAtMinTemp = session.LifetimeAtMinTemp;
  record.ActivationEnergy = session.ActivationEnergy;
  record.MinTemperature = LowestTemperature;
  record.MaxTemperature = HighestTemperature;
  // The sample as prepared for the typical decay: an absorbance of about one at the peak.
  record.SamplePrepared = true;
  // Chosen so that the concentration times the highest solute absorption equals one.
  record.SampleConcentration =
      1.0f / *std::max_element(record.SoluteAbsorption.begin(), record.SoluteAbsorption.end());
}

double MeanOf(const std::vector<double>& values) {
  // An empty list gives 0 rather than a division by zero.
  if (values.empty()) return 0.0;
  double sum = 0.0;
  for (const double v : values) sum += v;
  return sum / static_cast<double>(values.size());
}

}  // namespace

RecordedClass RecordThroughLabSession(const ClassSession& session, const std::string& folder) {
  auto lab = std::make_unique<LabSession>(folder);
  CreateSession(lab->Session, session);
  TInstrumentSettings decay;
  auto unused = std::make_unique<TSampleState>();
  TypicalDecay(decay, *unused);
  decay.TemperatureLow = LowestTemperature;
  decay.TemperatureHigh = HighestTemperature;
  decay.Excitation.Bandpass = decay.Emission.Bandpass = session.DecayBandpass;
  // The prompt: the scatterer seen at the exciting wavelength through 1 nm windows.
  TInstrumentSettings prompt = decay;
  prompt.Emission.Wavelength = prompt.Emission.Target = decay.Excitation.Wavelength;
  prompt.Excitation.Bandpass = prompt.Emission.Bandpass = 1;
  prompt.Emission.Filter = session.PromptFilter;

  int m = 0;
  for (const int t : session.Temperatures) {
    // Measurements are numbered from 1 in the order of the temperatures. The settings hold t ×
    // 100, so 35 °C is stored as 3500.
    lab->Session.CurrentMeasurement = ++m;
    prompt.SampleTemperature = prompt.TemperatureTarget = decay.SampleTemperature =
        decay.TemperatureTarget = t * 100;
    // The prompt is saved before the analysis runs, because the analysis reads the current
    // measurement's prompt.
    CountAndSave(*lab, prompt, TCurve::Prompt, session.PromptTicks);
    CountAndSave(*lab, decay, TCurve::Decay, session.DecayTicks);
    AnalyseAndSave(*lab, session);
  }

  const Notebook notebook = ReadNotebook(folder, Reference);
  RecordedClass recorded;
  recorded.Decays = LinkedDecays(lab->Session, notebook).Decays;
  std::vector<double> prompts;
  std::vector<double> decays;
  // Measurements whose notebook entry notes no conversions are skipped, so each mean covers only
  // the values present.
  for (int k = 1; k <= m; ++k) {
    const NotebookMeasurement& measured = notebook.Measurements[k];
    if (measured.Prompt && measured.Prompt->ConversionsPerPulse)
      prompts.push_back(*measured.Prompt->ConversionsPerPulse);
    if (measured.Decay && measured.Decay->ConversionsPerPulse)
      decays.push_back(*measured.Decay->ConversionsPerPulse);
  }
  recorded.PromptConversions = MeanOf(prompts);
  recorded.DecayConversions = MeanOf(decays);
  // The lab session is destroyed before its files are removed.
  lab.reset();
  for (const std::string_view extension : {SessionFileExtension, NotebookExtension})
    std::filesystem::remove(SessionPath(folder, Reference, extension));
  return recorded;
}
