// Writes the fuzz target's seed corpus into the folder given: real session files made by the
// core (just created; worked on: sample prepared, two measurements recorded, one analysed),
// one cut short and one with out-of-range values in every group. Deterministic.
//   session_seed_maker tests/robustness/corpus

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "catalogue/fluorophore_catalogue.h"
#include "harness/engine_scenarios.h"
#include "model/analysis/analysis_ranges.h"
#include "model/analysis/decay_analysis.h"
#include "model/analysis/lifetime_fit.h"
#include "model/common/random.h"
#include "model/creation/session_creation.h"
#include "model/instrument/instrument_engine.h"
#include "model/sample/sample_preparation.h"
#include "session/session_record.h"
#include "support/created_session.h"

namespace {

// Number of engine ticks each histogram is counted for; with the fixed random seed set in main, it
// makes every recorded seed identical from run to run.
constexpr int RecordedTicks = 100;
constexpr std::size_t TruncatedSize = 400000;

// Writes the first size bytes of the record's memory as they lie, so a size below
// SessionRecordSize gives a cut-short file; trunc replaces any seed already at that path.
void Write(const std::filesystem::path& path, const TSessionRecord& record, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(&record), static_cast<std::streamsize>(size));
}

// A fresh instrument per call, so no counts or carried fractions pass from one histogram to the
// next; prompt is handed straight to each EngineTick.
Histogram Record(const TInstrumentSettings& settings, const TSampleState& sample, bool prompt) {
  auto instrument = std::make_unique<TInstrument>();
  instrument->Settings = settings;
  instrument->Sample = sample;
  instrument->Acquisition.Acquiring = true;
  for (int tick = 0; tick < RecordedTicks; ++tick) EngineTick(*instrument, prompt);
  return instrument->Acquisition.McaCounts;
}

// Only these settings fields are copied; every other instrument field in the record keeps the
// value it already had.
void StoreSettings(const TInstrumentSettings& s, TSessionRecord& record) {
  record.ExcitationWavelength = s.Excitation.Wavelength;
  record.ExcitationBandpass = s.Excitation.Bandpass;
  record.ExcitationShutterOpen = s.Excitation.ShutterOpen;
  record.EmissionWavelength = s.Emission.Wavelength;
  record.EmissionBandpass = s.Emission.Bandpass;
  record.EmissionShutterOpen = s.Emission.ShutterOpen;
  record.SampleTemperature = s.SampleTemperature;
  record.DetectorOn = s.DetectorOn;
  record.LampIndex = s.LampIndex;
  record.LampOn = s.LampOn;
}

// Measurement m's prompt and decay, recorded on the typical decay set-up.
void RecordMeasurement(int m, TSessionRecord& record) {
  // Both curves use the typical decay settings: the prompt counts a sample prepared from the
  // record, the decay counts TypicalDecay's sample. The settings are stored last, so after two
  // calls the record holds the set-up of measurement 2.
  TInstrumentSettings settings;
  TSampleState decaySample;
  TypicalDecay(settings, decaySample);
  auto promptSample = std::make_unique<TSampleState>();
  PrepareSample(record, true, *promptSample);
  record.PromptCounts[m] = Record(settings, *promptSample, true);
  record.DecayCounts[m] = Record(settings, decaySample, false);
  record.PromptRecorded[m] = true;
  record.DecayRecorded[m] = true;
  StoreSettings(settings, record);
}

// Analyses measurement m around its decay peak, as a student would, and saves it.
void AnalyseMeasurement(int m, TSessionRecord& record) {
  // Set before LoadAnalysis so the analysis is loaded with m as the current measurement.
  record.CurrentMeasurement = m;
  auto analysis = std::make_unique<TDecayAnalysis>();
  LoadAnalysis(*analysis, record);
  const Histogram& decay = record.DecayCounts[m];
  // Channel number of the largest decay count, counted from 1.
  const int peak =
      static_cast<int>(std::max_element(decay.begin(), decay.end()) - decay.begin()) + 1;
  // Set from the top down, each bound from the one above it, so the order background low <
  // background high < decay low < decay high holds. Peak 300 gives 1800, 280, 180, 1; peak 10
  // gives 1510, 4, 2, 1, the floors 4, 2 and 1 keeping the order.
  SetDecayHigh(*analysis, std::min(peak + 1500, ChannelCount));
  SetDecayLow(*analysis, std::max(peak - 20, 4));
  // Reads DecayLow back from the analysis rather than peak - 20, so any adjustment SetDecayLow
  // made is followed.
  SetBackgroundHigh(*analysis, std::max(analysis->DecayLow - 100, 2));
  SetBackgroundLow(*analysis, 1);
  AcceptTimeCalibration(*analysis, "0.01221");
  // A seed must carry a real analysis, so either step reporting failure ends the program with
  // status 1.
  if (EstimateLifetime(*analysis) || AnalyseDecay(*analysis)) {
    std::fprintf(stderr, "the seed analysis failed\n");
    std::exit(1);
  }
  StoreAnalysis(*analysis, record);
}

// Something out of range in every group of the record.
void Damage(TSessionRecord& r) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  // Lengths beyond what the 32-character texts can hold.
  r.SessionReference.Length = 255;
  r.StudentNames.Length = 200;
  r.SystemNumber = 77;
  r.MolecularWeight = nan;
  r.FluorophorePercent = -inf;
  r.QuantumYield = 1e30f;
  r.LifetimeAtMinTemp = inf;
  // The minimum temperature above the maximum, each in range on its own.
  r.MinTemperature = 90.0f;
  r.MaxTemperature = -90.0f;
  r.ActivationEnergy = nan;
  r.SolventAbsorption[400] = nan;
  r.SoluteAbsorption[300] = -inf;
  r.FluorescenceSpectrum[500] = 1e38f;
  // Flag bytes are written directly, with values the flag's own assignment does not give.
  r.SamplePrepared.Byte = 0xFF;
  r.CurrentMeasurement = huge;
  r.AnalysisSaved[2].Byte = 0x80;
  r.StockFlaskIndex = -5;
  r.AliquotIndex = 1000;
  r.DilutionFlaskIndex = huge;
  r.StockVolume = nan;
  r.SampleConcentration = inf;
  r.PromptCounts[1][1] = lowest;
  r.DecayCounts[1][4096] = huge;
  r.DecayCounts[2][2000] = -1;
  r.ExcitationWavelength = 999999;
  r.ExcitationBandpass = 99;
  r.ExcitationFilter = -1;
  r.EmissionWavelength = lowest;
  r.EmissionFilter = 6;
  r.SampleTemperature = lowest;
  r.TacRange = 0;
  r.RangeMultiplier = 4;
  r.DelaySide = 3;
  r.DetectorIndex = 4;
  r.LampIndex = 9;
  r.LampFrequency = -1;
  r.RateMeterSource = 5;
  r.AnaBackgroundLow[1] = 4000;
  r.AnaDecayHigh[1] = 5000;
  r.AnaTimeCalibration[1] = nan;
  r.AnaLifetime[1] = -inf;
  r.AnaChiSquared[1] = inf;
  r.AnaFittedCurve[1][100] = nan;
  r.AnaResiduals[1][100] = -inf;
  r.LastBackgroundLow = 0;
  r.LastDecayHigh = huge;
  r.LastTimeCalibration = -1.0f;
}

}  // namespace

int main(int argc, char** argv) {
  // Status 2 for wrong usage keeps it apart from status 1, used for a failed analysis.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Seeded before any recording so the counts repeat each run.
  SeedRandom(1);

  auto record = std::make_unique<TSessionRecord>();  // all zero bytes
  TSessionRecord& session = *record;
  FillCreatedSession(session, "SEED");
  CopySystemSpectra(session, 1);
  // Written before anything else changes the record.
  Write(folder / "created.qlx", session, SessionRecordSize);

  // A preparation stored as the screen stores it; then the concentration at which the solute's
  // ε c is 1 at 340 nm.
  session.SamplePrepared = true;
  StorePreparation(session, {.CurrentWeight = 10.3f,
                             .CurrentStockVolume = 100.0f,
                             .CurrentDilutionVolume = 250.0f,
                             .StockFlaskIndex = 2,
                             .AliquotIndex = 3,
                             .DilutionFlaskIndex = 4});
  session.SampleConcentration = 1.0f / session.SoluteAbsorption[340];
  RecordMeasurement(1, session);
  RecordMeasurement(2, session);
  AnalyseMeasurement(1, session);
  // AnalyseMeasurement left measurement 1 current; the worked file goes on at measurement 2.
  session.CurrentMeasurement = 2;
  Write(folder / "worked.qlx", session, SessionRecordSize);
  // Cut from the same worked record, before it is damaged.
  Write(folder / "truncated.qlx", session, TruncatedSize);

  // Damage comes last, so the worked and truncated seeds hold only values the core made.
  Damage(session);
  Write(folder / "damaged.qlx", session, SessionRecordSize);
  return 0;
}
