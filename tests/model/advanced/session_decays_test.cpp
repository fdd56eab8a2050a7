// A session's analysed measurements as the likelihood fits read them from the record and the
// notebook, and the lifetimes side by side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/engine_scenarios.h"
#include "harness/recorded_class.h"
#include "model/advanced/session_decays.h"
#include "model/instrument/instrument_engine.h"
#include "model/instrument/recorded_curve.h"
#include "model/instrument/settings_record.h"
#include "model/notebook/curve_entry.h"
#include "model/results/notebook_reading.h"
#include "support/created_session.h"

namespace {

TEST(SessionDecaysTest, ComparesTheSavedAnalysisWithTheLikelihoodFits) {
  RecordedSession session = RecordSession("CMP", "Student", 3, 100);
  TSessionRecord& record = *session.Record;
  record.AnalysisSaved[2] = false;
  const Notebook notebook = ParseNotebook(NotebookWithCounting(session, 100), "CMP");

  const std::vector<LifetimeComparison> rows = CompareLifetimes(record, notebook);
  ASSERT_EQ(rows.size(), 2u);
  for (const LifetimeComparison& row : rows) {
    SCOPED_TRACE(row.Measurement);
    const int m = row.Measurement;
    EXPECT_NE(m, 2);
    EXPECT_EQ(row.SavedLifetimeNs, record.AnaLifetime[m]);
    EXPECT_EQ(row.SavedChiSquared, record.AnaChiSquared[m]);
    ASSERT_TRUE(row.TemperatureC && row.ConversionsPerPulse && row.WithPileUp && row.WithoutPileUp);
    EXPECT_NEAR(*row.TemperatureC, RecordedTemperature(record, m, 3), 1e-9);
    EXPECT_GT(*row.ConversionsPerPulse, 0.0);
    // How close either comes to the session's law depends on the prompt this session counted
    // (through 8 nm windows, heavily piled up); the soak test measures that. Here: the pile-up
    // taken out of the decay lengthens it.
    EXPECT_LT(row.WithoutPileUp->LifetimeNs, row.WithPileUp->LifetimeNs);
  }
}

TEST(SessionDecaysTest, LinksTheAnalysedDecaysWithATemperature) {
  RecordedSession session = RecordSession("LNK", "Student", 3, 10);
  const std::string text = NotebookWithCounting(session, 10);
  const Notebook notebook = ParseNotebook(text, "LNK");
  Notebook withoutSecond = notebook;
  withoutSecond.Measurements[2].Decay->TemperatureMaxC.reset();

  const LinkedSession all = LinkedDecays(*session.Record, notebook);
  ASSERT_EQ(all.Decays.size(), 3u);
  EXPECT_TRUE(all.LeftOut.empty());
  const MeasuredDecay& first = all.Decays[0];
  EXPECT_EQ(first.Measurement, 1);
  EXPECT_EQ(first.DecayLow, session.Record->AnaDecayLow[1]);
  EXPECT_EQ(first.BackgroundHigh, session.Record->AnaBackgroundHigh[1]);
  EXPECT_EQ(first.TimeCalibration, double{session.Record->AnaTimeCalibration[1]});
  // 1 s of counting: the conversions over the conversions per pulse.
  EXPECT_NEAR(first.LampPulses, session.Record->LampFrequency * 1000.0, 1e-6);
  EXPECT_EQ(first.Decay[first.DecayLow], session.Record->DecayCounts[1][first.DecayLow]);

  const LinkedSession linked = LinkedDecays(*session.Record, withoutSecond);
  ASSERT_EQ(linked.Decays.size(), 2u);
  EXPECT_EQ(linked.Decays[1].Measurement, 3);
  ASSERT_EQ(linked.LeftOut.size(), 1u);
  EXPECT_EQ(linked.LeftOut[0].Measurement, 2);
  EXPECT_EQ(linked.LeftOut[0].Reason, LeftOutReason::NoTemperature);
}

// The results screen's rules: a decay counted with other timing than its prompt is left out, one
// whose temperature moved is kept and noted; pulses where conversions per pulse are missing are
// frequency × time, and where both are missing the pile-up cannot be modelled.
TEST(SessionDecaysTest, TakesTheSameDecaysAsTheResultsScreenAndSaysWhereThePulsesCameFrom) {
  RecordedSession session = RecordSession("RUL", "Student", 3, 10);
  Notebook notebook = ParseNotebook(NotebookWithCounting(session, 10), "RUL");
  NotebookMeasurement& first = notebook.Measurements[1];
  first.Prompt->TacRangeNs = 100.0;
  first.Decay->TacRangeNs = 200.0;
  NotebookMeasurement& second = notebook.Measurements[2];
  second.Decay->TemperatureMaxC = *second.Decay->TemperatureMinC + 0.5;
  second.Decay->ConversionsPerPulse.reset();
  NotebookMeasurement& third = notebook.Measurements[3];
  third.Prompt->ConversionsPerPulse.reset();
  third.Prompt->LampFrequencyKhz.reset();

  const LinkedSession linked = LinkedDecays(*session.Record, notebook);
  ASSERT_EQ(linked.LeftOut.size(), 1u);
  EXPECT_EQ(linked.LeftOut[0].Measurement, 1);
  EXPECT_EQ(linked.LeftOut[0].Reason, LeftOutReason::TimingDiffers);
  ASSERT_EQ(linked.Decays.size(), 2u);
  EXPECT_EQ(linked.Decays[0].TemperatureC, *second.Decay->TemperatureMinC + 0.25);
  EXPECT_EQ(linked.Decays[1].PromptLampPulses, 0.0);
  const auto noted = [&](int m, LinkedNote note) {
    for (const LinkedDecayNote& n : linked.Notes)
      if (n.Measurement == m && n.Note == note) return true;
    return false;
  };
  EXPECT_TRUE(noted(2, LinkedNote::TemperatureMoved));
  EXPECT_TRUE(noted(2, LinkedNote::DecayPulsesFromFrequency));
  EXPECT_TRUE(noted(3, LinkedNote::PromptPileUpNotModelled));
  EXPECT_EQ(linked.Notes.size(), 3u);
}

// The lamp pulses of a counting as the fits read them from the notebook, against the pulses the
// engine gave: 2 s at the first frequency, 1 s with the lamp off, 2 s at a third of it.
TEST(SessionDecaysTest, ThePulsesAreThoseTheLampGaveWithTheLampOffAndTheFrequencyChanged) {
  auto record = CreatedRecord("PLS");
  record->SamplePrepared = true;
  record->SampleConcentration = 1.0f;
  record->CurrentMeasurement = 1;
  auto instrument = std::make_unique<TInstrument>();
  TypicalDecay(instrument->Settings, instrument->Sample);
  instrument->Acquisition.Acquiring = true;
  TCountingWatch watch;
  std::int64_t lampPulses = 0;  // counted here: kHz × 100 pulses a tick while the lamp is on
  const std::int32_t frequency = instrument->Settings.LampFrequency;
  const struct {
    int Ticks;
    bool LampOn;
    std::int32_t FrequencyKhz;
  } stretches[] = {{20, true, frequency}, {10, false, frequency}, {20, true, frequency / 3}};
  for (const auto& stretch : stretches) {
    instrument->Settings.LampOn = stretch.LampOn;
    instrument->Settings.LampFrequency = stretch.FrequencyKhz;
    for (int tick = 0; tick < stretch.Ticks; ++tick) {
      EngineTick(*instrument, false);
      if (const std::optional<TCountedTick> counted = CountedTickOf(*instrument))
        WatchTick(watch, *counted);
      if (stretch.LampOn) lampPulses += std::int64_t{stretch.FrequencyKhz} * 100;
    }
  }
  StoreCurve(instrument->Acquisition.McaCounts, TCurve::Decay, *record);
  WriteSettings(instrument->Settings, *record);
  const std::string line =
      CurveSavedEntry(*record, TCurve::Decay, watch, std::chrono::system_clock::now()).dump();
  const Notebook notebook = ParseNotebook(line + "\n", "PLS");
  const CountingPulses pulses =
      PulsesOfCounting(notebook.Measurements[1].Decay, record->DecayCounts[1]);
  EXPECT_EQ(pulses.Source, PulseSource::Counted);
  EXPECT_NEAR(pulses.Pulses, double(lampPulses), 1e-9 * double(lampPulses));
  // Frequency × time says 5 s at the last frequency: 5/8 of what the lamp gave.
  const std::optional<CountedCurve>& decay = notebook.Measurements[1].Decay;
  EXPECT_NEAR(*decay->LampFrequencyKhz * 1000.0 * *decay->CountingS / double(lampPulses), 0.625,
              0.01);
}

}  // namespace
