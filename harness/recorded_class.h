#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "session/session_record.h"

// A class of sessions worked through the photon-counting engine, for the marking's tests and
// benchmark.

// A session of system 1 with its default parameters, its sample prepared, and each of the
// measurements recorded through the engine (prompt and decay, `ticks` ticks of counting each)
// at temperatures spread evenly over the session's range, then analysed as a student who takes
// the automatic estimate; with the notebook lines such a run leaves beside it.
struct RecordedSession {
  std::unique_ptr<TSessionRecord> Record;
  std::string Notebook;
};

// The first channel at which the prompt reaches a tenth of its peak: where a student sees it rise.
int PromptRise(const Histogram& prompt);

RecordedSession RecordSession(const std::string& reference, const std::string& name,
                              int measurements = MeasurementCount, int ticks = 200);

// The session's notebook with what the counter tells of each prompt and decay, as the program
// writes it: the lamp frequency, the counting time (the `ticks` of 0.1 s it was recorded with)
// and the conversions per lamp pulse.
std::string NotebookWithCounting(const RecordedSession& session, int ticks);

// The temperature (degrees Celsius) measurement m of `measurements` was recorded at.
double RecordedTemperature(const TSessionRecord& record, int m, int measurements);

// Writes the session and its notebook into the folder as <reference>.qlx and .notebook (named
// in UTF-8), under the session's own reference or, when given, another one (Latin-1).
void WriteRecordedSession(const std::filesystem::path& folder, const RecordedSession& session,
                          const std::string& reference = {});
