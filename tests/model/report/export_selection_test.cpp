/*
 * Checks the export screen's section model. ReportSections fixes the order of the sections, and
 * SelectableSections, TickSection, SelectAll and ClearAll allow a section to be ticked only when
 * the session record holds its data. Names turns a selection into the labels of the screen's
 * boxes, so expectations compare as lists in section order.
 */
#include "model/report/export_selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A record holding the sample, prompt 1 and 10, decay 1 and 4 and analysis 1.
std::unique_ptr<TSessionRecord> RecordWithSomeData() {
  // No counts or spectra are filled in; here only these flags mark which sections hold data.
  auto record = std::make_unique<TSessionRecord>();
  record->SamplePrepared = true;
  record->PromptRecorded[1] = true;
  record->PromptRecorded[10] = true;
  record->DecayRecorded[1] = true;
  record->DecayRecorded[4] = true;
  record->AnalysisSaved[1] = true;
  return record;
}

// The ticked sections, written as the screen names its boxes: "S", "01P", "04D" ...
std::vector<std::string> Names(const ReportSelection& selection) {
  std::vector<std::string> names;
  // The labels follow ReportSections, so the order in which sections were ticked never shows.
  for (const TReportSection section : ReportSections()) {
    if (!IsSelected(selection, section)) continue;
    if (section.Part == TReportPart::Sample) {
      names.emplace_back("S");
      continue;
    }
    const char part = section.Part == TReportPart::Prompt  ? 'P'
                      : section.Part == TReportPart::Decay ? 'D'
                                                           : 'A';
    const int m = section.Measurement;
    // Two zero-padded digits: measurement 4 gives "04" and measurement 10 gives "10".
    names.push_back({static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10), part});
  }
  return names;
}

}  // namespace

TEST(ExportSelection, SectionsRunSampleFirstThenPromptDecayAnalysisPerMeasurement) {
  const std::vector<TReportSection> sections = ReportSections();
  // 31 sections are one sample plus 10 measurements of three parts each. Measurement m's prompt
  // sits at index 1 + 3 × (m − 1), so index 4 is measurement 2's prompt.
  ASSERT_EQ(sections.size(), 31u);
  EXPECT_EQ(sections[0].Part, TReportPart::Sample);
  EXPECT_EQ(sections[1].Part, TReportPart::Prompt);
  EXPECT_EQ(sections[3].Part, TReportPart::Analysis);
  EXPECT_EQ(sections[4].Measurement, 2);
  EXPECT_EQ(sections[30].Part, TReportPart::Analysis);
  EXPECT_EQ(sections[30].Measurement, 10);
}

TEST(ExportSelection, OnlySectionsWithDataCanBeTicked) {
  const auto record = RecordWithSomeData();
  const std::vector<std::string> withData{"S", "01P", "01D", "01A", "04D", "10P"};
  // "10P" comes last because it follows measurement 4 in section order. An empty record allows
  // nothing, not even the sample.
  EXPECT_EQ(Names(SelectableSections(*record)), withData);
  EXPECT_TRUE(Names(SelectableSections(*std::make_unique<TSessionRecord>())).empty());

  ReportSelection ticked;
  const struct {
    TReportSection section;
    bool on;
    std::vector<std::string> after;
  } steps[] = {
      {{TReportPart::Decay, 4}, true, {"04D"}},
      {{TReportPart::Prompt, 5}, true, {"04D"}},  // no data: stays unticked
      {{TReportPart::Sample, 0}, true, {"S", "04D"}},
      {{TReportPart::Decay, 4}, false, {"S"}},
  };
  // The steps share one selection, so each expected list depends on the steps before it.
  for (const auto& s : steps) {
    TickSection(ticked, s.section, s.on, *record);
    EXPECT_EQ(Names(ticked), s.after);
  }
}

TEST(ExportSelection, SelectAllTicksWhatHoldsDataAndClearAllTicksNothing) {
  const auto record = RecordWithSomeData();
  ReportSelection ticked;
  TickSection(ticked, {TReportPart::Decay, 4}, true, *record);
  // 04D was ticked already and appears only once after SelectAll.
  SelectAll(ticked, *record);
  EXPECT_EQ(Names(ticked), (std::vector<std::string>{"S", "01P", "01D", "01A", "04D", "10P"}));
  ClearAll(ticked);
  EXPECT_TRUE(Names(ticked).empty());

  auto onlySample = std::make_unique<TSessionRecord>();
  onlySample->SamplePrepared = true;
  // With a record holding only the sample, SelectAll ticks just the sample box.
  SelectAll(ticked, *onlySample);
  EXPECT_EQ(Names(ticked), std::vector<std::string>{"S"});
}
