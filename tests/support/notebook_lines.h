#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/notebook/notebook_schema.h"

// Lab notebook lines written out in full as the program appends them, for tests to build
// notebooks by hand.

// A "prompt_saved" or "decay_saved" line.
struct CountedLine {
  const char* Event = NotebookEvent::DecaySaved;
  const char* Reference = "ABC";
  int Measurement = 1;
  double TemperatureMinC = 25.0;
  double TemperatureMaxC = 25.0;
  double ConversionsPerPulse = 0.012;
  double TacRangeNs = 50.0;
};

// An "analysis_saved" line.
struct AnalysisLine {
  int Measurement = 1;
  double LifetimeNs = 4.81;
  double LifetimeSigmaNs = 0.016;
  const char* Reference = "ABC";
};

std::string NotebookLine(const CountedLine& line);
std::string NotebookLine(const AnalysisLine& line);
// A "session_reset" line.
std::string ResetLine(const char* reference = "ABC");

// Writes the text as the notebook of session ABC in the session folder.
void WriteNotebookOfABC(const std::string& text);

// The lines of a reference's notebook as it stands on disk, each parsed as JSON (a line that is
// no JSON is a discarded value); none when there is no notebook.
std::vector<nlohmann::json> NotebookLines(const std::string& reference);
