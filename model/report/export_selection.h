#pragma once

#include <vector>

#include "model/report/session_report.h"
#include "session/session_record.h"

// Which sections of the export report the student may tick and has ticked. A section can be
// ticked only when the session holds its data: a saved sample preparation, a recorded prompt or
// decay, a saved analysis.

enum class TReportPart { Sample, Prompt, Decay, Analysis };

// One section: the sample spectra, or a part of measurement 1..10 (Measurement is 0 for the
// sample).
struct TReportSection {
  TReportPart Part = TReportPart::Sample;
  int Measurement = 0;
};

// The 31 sections in the order the screen lists them: the sample, then per measurement its
// prompt, decay and analysis.
std::vector<TReportSection> ReportSections();

bool IsSelected(const ReportSelection& selection, TReportSection section);

// The sections that hold data in the record.
ReportSelection SelectableSections(const TSessionRecord& record);

// A tick set or taken off; a section without data stays unticked.
void TickSection(ReportSelection& ticked, TReportSection section, bool on,
                 const TSessionRecord& record);
// Select all: every section with data ticked. Clear all: none.
void SelectAll(ReportSelection& ticked, const TSessionRecord& record);
void ClearAll(ReportSelection& ticked);
