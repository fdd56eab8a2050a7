/*
 * Decides which report sections can be ticked and which are ticked. Each section maps to one flag
 * of a ReportSelection, and that flag is checked against the data the session record holds.
 */
#include "model/report/export_selection.h"

namespace {

// The section's flag in a selection, writable when the selection is.
template <typename Selection>
auto& Flag(Selection& selection, TReportSection section) {
  // auto& yields a const reference for a const selection and a writable one otherwise, so
  // IsSelected and TickSection share this lookup.
  switch (section.Part) {
    case TReportPart::Prompt:
      return selection.Prompt[section.Measurement];
    case TReportPart::Decay:
      return selection.Decay[section.Measurement];
    case TReportPart::Analysis:
      return selection.Analysis[section.Measurement];
    case TReportPart::Sample:
      break;
  }
  // The sample flag ignores Measurement.
  return selection.Sample;
}

}  // namespace

std::vector<TReportSection> ReportSections() {
  // The sample comes first with measurement 0; each measurement then adds three sections, 1 + 3 ×
  // MeasurementCount in all.
  std::vector<TReportSection> sections{{TReportPart::Sample, 0}};
  for (int m = 1; m <= MeasurementCount; ++m)
    for (TReportPart part : {TReportPart::Prompt, TReportPart::Decay, TReportPart::Analysis})
      sections.push_back({part, m});
  return sections;
}

bool IsSelected(const ReportSelection& selection, TReportSection section) {
  return Flag(selection, section);
}

ReportSelection SelectableSections(const TSessionRecord& record) {
  ReportSelection selectable;
  selectable.Sample = record.SamplePrepared;
  for (int m = 1; m <= MeasurementCount; ++m) {
    selectable.Prompt[m] = record.PromptRecorded[m];
    selectable.Decay[m] = record.DecayRecorded[m];
    selectable.Analysis[m] = record.AnalysisSaved[m];
  }
  return selectable;
}

void TickSection(ReportSelection& ticked, TReportSection section, bool on,
                 const TSessionRecord& record) {
  // Selectability is rebuilt from the record on each tick, so turning on a section without data
  // stores false.
  Flag(ticked, section) = on && IsSelected(SelectableSections(record), section);
}

void SelectAll(ReportSelection& ticked, const TSessionRecord& record) {
  ticked = SelectableSections(record);
}

void ClearAll(ReportSelection& ticked) {
  ticked = ReportSelection{};
}
