#pragma once

#include <string>
#include <string_view>

#include "session/session_record.h"

// What a session holds of a student's work, so that creating a session over it can ask first.

// The saved steps of a session: the sample and the measurements with a saved prompt, decay or
// analysis (each 0..10).
struct SavedWork {
  bool Sample = false;
  int Prompts = 0;
  int Decays = 0;
  int Analyses = 0;

  bool Any() const { return Sample || Prompts > 0 || Decays > 0 || Analyses > 0; }
};

// The work the record holds: its SamplePrepared, PromptRecorded, DecayRecorded and AnalysisSaved.
SavedWork SavedWorkOf(const TSessionRecord& record);

// The work held by the reference's session file in the folder, read as a login reads it
// (LoadSession). A file that is missing or cannot be loaded holds none.
SavedWork SavedWorkInSessionFile(std::string_view folder, std::string_view reference);

// The question asked before a session file holding work is replaced, naming only the parts it
// holds: "Session ROAD already holds a student's work: the sample, 1 prompt, 2 decays,
// 2 analyses. Replace it?". The reference is the record's Latin-1 text, and so is the question.
std::string ReplaceWorkQuestion(std::string_view reference, const SavedWork& work);
