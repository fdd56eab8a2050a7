/*
 * Checks ComputeResults, which joins the session record with the notebook's recorded conditions
 * into one row per measurement and a fit over the rows marked InFit. The record supplies the
 * recorded flags, the saved lifetime and chi-squared, the prompt counts and the analysis ranges.
 * Measurement describes a well-made measurement, and Session3 turns it into a record and notebook
 * holding only measurement 3. Each case changes one thing and names the notes and fit membership
 * that must follow. The later tests check which source each row value comes from, that rows come
 * only from the record, and that extreme notebook temperatures stay finite.
 */
#include "model/results/session_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "session/session_record.h"

namespace {

// A measurement done well: prompt and decay counted with the same timing at a steady 25 °C
// without pile-up, analysed with a fair chi-squared, all of it in the notebook.
struct Measurement {
  bool Prompt = true;
  bool Decay = true;
  bool Analysed = true;
  // Float, as the record stores it; the cases put the fair band beyond 0.49 and up to 2.0.
  float ChiSquared = 1.1f;
  int DecayLow = 470;  // before the prompt below rises (at 492, a tenth of its peak)
  NotebookMeasurement Notes;

  Measurement() {
    // Prompt and decay share one curve, so timing, wavelengths and temperature agree, and 0.01
    // conversions per pulse is below the pile-up limit that 0.05 reaches.
    CountedCurve curve{340.0, 420.0, 50.0, 1.0, "start", 8.0, 0.01, 25.0, 25.0, 1000.0, 30.0};
    Notes.Prompt = curve;
    Notes.Decay = curve;
    // The row takes its uncertainty and decay counts from here, while its lifetime and chi-squared
    // come from the record.
    Notes.Analysis = SavedAnalysis{4.8, 0.02, 1.1, 98000.0};
  }
};

struct Session3 {
  std::unique_ptr<TSessionRecord> record = std::make_unique<TSessionRecord>();
  Notebook notebook;

  explicit Session3(const Measurement& m) {
    // Only index 3 of the per-measurement arrays is filled; 10 is the minimum temperature used for
    // the fit.
    record->MinTemperature = 10.0f;
    record->PromptRecorded[3] = m.Prompt;
    record->DecayRecorded[3] = m.Decay;
    record->AnalysisSaved[3] = m.Analysed;
    record->AnaLifetime[3] = 4.8f;
    record->AnaChiSquared[3] = m.ChiSquared;
    // A prompt of 10 counts a channel with a Gaussian of 10,000 at its peak, σ = 4 channels:
    // above the level by a tenth of its peak from 500 − 4 sqrt(2 ln 10) = 491.4 on, so from 492.
    for (int c = 1; c <= ChannelCount; ++c)
      record->PromptCounts[3][c] = static_cast<std::int32_t>(
          std::lround(10.0 + 10000.0 * std::exp(-0.5 * std::pow((c - 500) / 4.0, 2))));
    // Background from 100 to 400 and a decay range from DecayLow to 3000; only the start of the
    // range varies, measured against the prompt's rise at 492.
    record->AnaBackgroundLow[3] = 100;
    record->AnaBackgroundHigh[3] = 400;
    record->AnaDecayLow[3] = m.DecayLow;
    record->AnaDecayHigh[3] = 3000;
    // An emptied Notes leaves nothing in the notebook for measurement 3, which gives the
    // no-notebook case.
    notebook.Measurements[3] = m.Notes;
  }
};

using Change = std::function<void(Measurement&)>;

}  // namespace

TEST(ComputeResults, EachNoteHasItsTrigger) {
  using enum ResultNote;
  // Each case lists the notes in the order ComputeResults gives them, and whether the row stays in
  // the fit. Moved temperature, pile-up and a far chi-squared keep it in; differing timing,
  // missing analysis or a missing uncertainty take it out.
  const struct {
    const char* name;
    Change change;
    std::vector<ResultNote> notes;
    bool inFit;
  } cases[] = {
      {"done well", [](Measurement&) {}, {}, true},
      {"the range from the prompt's tenth", [](Measurement& m) { m.DecayLow = 492; }, {}, true},
      {"the range at the prompt's peak",
       [](Measurement& m) { m.DecayLow = 500; },
       {RangeStartsLate},
       true},
      {"temperature moved 0.11 °C",
       [](Measurement& m) { m.Notes.Decay->TemperatureMaxC = 25.11; },
       {TemperatureMoved},
       true},
      {"temperature moved only 0.10 °C",
       [](Measurement& m) {
         // A spread of 0.10 °C is not yet a move, while 0.11 in the case above is.
         m.Notes.Decay->TemperatureMinC = 25.1;
         m.Notes.Decay->TemperatureMaxC = 25.2;
       },
       {},
       true},
      {"the prompt's temperature plays no part",
       [](Measurement& m) { m.Notes.Prompt->TemperatureMaxC = 40.0; },
       {},
       true},
      {"pile-up in the prompt",
       [](Measurement& m) { m.Notes.Prompt->ConversionsPerPulse = 0.051; },
       {PromptPileUp},
       true},
      {"pile-up in the decay",
       [](Measurement& m) { m.Notes.Decay->ConversionsPerPulse = 0.2; },
       {DecayPileUp},
       true},
      {"5 % exactly is no pile-up",
       [](Measurement& m) { m.Notes.Decay->ConversionsPerPulse = 0.05; },
       {},
       true},
      {"other TAC range",
       [](Measurement& m) { m.Notes.Decay->TacRangeNs = 100.0; },
       {TimingDiffers},
       false},
      {"other multiplier",
       [](Measurement& m) { m.Notes.Prompt->Multiplier = 2.0; },
       {TimingDiffers},
       false},
      {"other delay side",
       [](Measurement& m) { m.Notes.Decay->DelaySide = "stop"; },
       {TimingDiffers},
       false},
      {"other delay",
       [](Measurement& m) { m.Notes.Decay->DelayNs = 16.0; },
       {TimingDiffers},
       false},
      {"other wavelengths are no timing",
       [](Measurement& m) { m.Notes.Prompt->EmissionNm = 340.0; },
       {},
       true},
      {"chi-squared 0.49", [](Measurement& m) { m.ChiSquared = 0.49f; }, {ChiSquaredFar}, true},
      {"chi-squared 2.01", [](Measurement& m) { m.ChiSquared = 2.01f; }, {ChiSquaredFar}, true},
      {"chi-squared 2 is fair", [](Measurement& m) { m.ChiSquared = 2.0f; }, {}, true},
      {"decay not analysed", [](Measurement& m) { m.Analysed = false; }, {NotAnalysed}, false},
      {"prompt only", [](Measurement& m) { m.Decay = m.Analysed = false; }, {}, false},
      {"no notebook",
       [](Measurement& m) { m.Notes = {}; },
       {PromptNotRecorded, DecayNotRecorded, UncertaintyNotRecorded},
       false},
      {"analysis without its uncertainty",
       [](Measurement& m) { m.Notes.Analysis->LifetimeSigmaNs.reset(); },
       {UncertaintyNotRecorded},
       false},
      {"several at once",
       [](Measurement& m) {
         // Three notes at once, yet the row stays in the fit, since none of them concerns timing
         // or the analysis.
         m.Notes.Decay->TemperatureMinC = 24.0;
         m.Notes.Decay->ConversionsPerPulse = 0.08;
         m.ChiSquared = 3.0f;
       },
       {TemperatureMoved, DecayPileUp, ChiSquaredFar},
       true},
  };
  for (const auto& c : cases) {
    Measurement m;
    c.change(m);
    const Session3 session(m);
    // With only measurement 3 in the session, the fit holds one point exactly when the row is in
    // it.
    const SessionResults results = ComputeResults(*session.record, session.notebook);
    ASSERT_EQ(results.Rows.size(), 1u) << c.name;
    EXPECT_EQ(results.Rows[0].Measurement, 3) << c.name;
    EXPECT_EQ(results.Rows[0].Notes, c.notes) << c.name;
    EXPECT_EQ(results.Rows[0].InFit, c.inFit) << c.name;
    EXPECT_EQ(results.Fit.Points.size(), c.inFit ? 1u : 0u) << c.name;
  }
}

TEST(ComputeResults, ARowShowsTheRecordsLifetimeAndTheNotebooksConditions) {
  Measurement m;
  // A 0.8 °C spread both raises TemperatureMoved and gives the row the middle of the range, 24.9.
  m.Notes.Decay->TemperatureMinC = 24.5;
  m.Notes.Decay->TemperatureMaxC = 25.3;
  const Session3 session(m);
  const ResultRow row = ComputeResults(*session.record, session.notebook).Rows.at(0);
  EXPECT_DOUBLE_EQ(*row.TemperatureC, 24.9);  // the middle of the range
  EXPECT_EQ(row.TemperatureMinC, 24.5);
  EXPECT_EQ(row.TemperatureMaxC, 25.3);
  EXPECT_TRUE(row.TemperatureMoved);
  EXPECT_EQ(row.ExcitationNm, 340.0);
  EXPECT_EQ(row.EmissionNm, 420.0);
  EXPECT_EQ(row.DecayCounts, 98000.0);
  EXPECT_EQ(row.LifetimeNs, double(4.8f));  // the session file's, as saved
  EXPECT_EQ(row.LifetimeSigmaNs, 0.02);
  // Chi-squared, like the lifetime, is the record's float and not the notebook's double.
  EXPECT_EQ(row.ChiSquared, double(1.1f));
}

// Only what the record holds has a row; the notebook cannot add a measurement.
TEST(ComputeResults, RowsOnlyForMeasurementsTheRecordHolds) {
  auto record = std::make_unique<TSessionRecord>();
  // Any recorded flag gives a row, here a decay alone and a prompt alone; neither is analysed, so
  // nothing is fitted.
  record->DecayRecorded[2] = true;
  record->PromptRecorded[7] = true;
  Notebook notebook;
  notebook.Measurements[5] = Measurement().Notes;  // saved in an earlier life of the session
  const SessionResults results = ComputeResults(*record, notebook);
  ASSERT_EQ(results.Rows.size(), 2u);
  EXPECT_EQ(results.Rows[0].Measurement, 2);
  EXPECT_EQ(results.Rows[1].Measurement, 7);
  EXPECT_FALSE(results.Fit.Fitted);
}

// Temperatures an edited notebook may hold: none may show as infinity or enter the fit below
// absolute zero.
TEST(ComputeResults, NotebookTemperaturesBeyondPhysicsStayFiniteAndOutOfTheFit) {
  // At or below absolute zero, 1000/T would be infinite or negative, so the row leaves the fit.
  // The huge values stay in, yet 1e308 + 1e308, and the spread from −1.5e308 to 1.7e308, both
  // exceed the largest double.
  const struct {
    double min, max;
    bool inFit;
  } cases[] = {
      {-273.15, -273.15, false},  // absolute zero: 1000/T would be infinite
      {-400.0, -400.0, false},
      {-1.5e308, 1.7e308, true},  // a spread beyond doubles, yet a finite middle
      {1e308, 1e308, true},
  };
  for (const auto& c : cases) {
    Measurement m;
    m.Notes.Decay->TemperatureMinC = c.min;
    m.Notes.Decay->TemperatureMaxC = c.max;
    const Session3 session(m);
    const SessionResults results = ComputeResults(*session.record, session.notebook);
    const ResultRow& row = results.Rows.at(0);
    // The middle must be finite even where the sum or the difference of the bounds would overflow.
    EXPECT_TRUE(std::isfinite(*row.TemperatureC)) << c.min << " to " << c.max;
    EXPECT_EQ(row.InFit, c.inFit) << c.min << " to " << c.max;
  }
}
