#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/classwork/class_key.h"

// A class seen while it works: what each session file of the sessions folder shows of the
// student's progress, read without disturbing the student. Only session files are read (never a
// draft or a lock beside them), each only when it is exactly one record long and then only the
// parts shown (ReadShownParts), its notebook through the bounded notebook reader; nothing is
// locked or written.

// One session file of the folder.
struct ClassViewRow {
  std::string FileName{};  // in the folder, e.g. "ABC.qlx"
  // The session's reference in UTF-8; the file name without ".qlx" when the file is no session.
  std::string Reference{};
  // The record's own reference (Latin-1), to open the session by; empty when the file is none.
  std::string SessionReference{};
  std::string Name{};  // UTF-8
  bool SamplePrepared = false;
  int Prompts = 0;  // measurements with a prompt saved
  int Decays = 0;
  int Analyses = 0;
  std::optional<double> TemperatureC{};         // where the sample stood at the last save
  std::optional<double> ConversionsPerPulse{};  // of the last prompt or decay counted
  // The later of the session file's and its notebook's last writes.
  std::optional<std::chrono::system_clock::time_point> LastActivity{};
  // The results screen's notes, measurement by measurement ("2: Decay not analysed yet.").
  std::string Notes{};
  // Why the file, or its notebook, could not be read; empty when both were. A file that is no
  // session has nothing else but its name.
  std::string Problem{};
  // Where the file's true values differ from the class key's, or the key lacks the session
  // (truth_check.h); empty when the view has no key.
  std::vector<std::string> TruthFlags{};
};

struct ClassView {
  std::string FolderProblem;       // the folder itself cannot be listed; empty when fine
  std::vector<ClassViewRow> Rows;  // in the order of the file names
};

// One row per session file of the folder, each read with the notebook beside it; a session kept
// under both its UTF-8 and its old name is one row, under the UTF-8 one. A file that is no
// session, or whose notebook cannot be read, is too large or damaged, is a row that says so.
// With the class key, each session's true values are checked against it.
ClassView ReadClassView(const std::filesystem::path& folder, const ClassKeyTruths* key = nullptr);
