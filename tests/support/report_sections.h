#pragma once

struct TSessionRecord;

// Data in every section of the export report: the sample spectra, and the prompt, decay and
// analysis of all ten measurements, each marked as held; negative values included.
void FillEveryReportSection(TSessionRecord& record);
