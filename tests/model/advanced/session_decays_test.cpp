// A session's analysed measurements as the likelihood fits read them from the record and the
// notebook, and the lifetimes side by side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/recorded_class.h"
#include "model/advanced/session_decays.h"
#include "model/results/notebook_reading.h"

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

  const std::vector<MeasuredDecay> all = LinkedDecays(*session.Record, notebook);
  ASSERT_EQ(all.size(), 3u);
  const MeasuredDecay& first = all[0];
  EXPECT_EQ(first.Measurement, 1);
  EXPECT_EQ(first.DecayLow, session.Record->AnaDecayLow[1]);
  EXPECT_EQ(first.BackgroundHigh, session.Record->AnaBackgroundHigh[1]);
  EXPECT_EQ(first.TimeCalibration, double{session.Record->AnaTimeCalibration[1]});
  EXPECT_EQ(first.LampPulses, session.Record->LampFrequency * 1000.0);  // 1 s of counting
  EXPECT_EQ(first.Decay[first.DecayLow], session.Record->DecayCounts[1][first.DecayLow]);

  const std::vector<MeasuredDecay> linked = LinkedDecays(*session.Record, withoutSecond);
  ASSERT_EQ(linked.size(), 2u);
  EXPECT_EQ(linked[1].Measurement, 3);
}

}  // namespace
