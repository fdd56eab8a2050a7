#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/classwork/class_key.h"
#include "model/classwork/student_marks.h"

// A file of the folder that is no session that can be marked, and why, in plain words.
struct UnreadableFile {
  std::string FileName;
  std::string Problem;
};

// What the marking gives beyond the marks it always gives.
struct MarkingRequest {
  bool GlobalFit = false;  // each student's decays fitted at once (global_energy.h): slower
  // The class key's true values to mark by (truth_check.h); none: those of the session files.
  std::optional<ClassKeyTruths> Key;
};

struct ClassMarks {
  std::string FolderProblem;               // the folder itself cannot be listed; empty when fine
  bool GlobalFit = false;                  // the marking asked for the global fits
  bool TruthsFromKey = false;              // marked by the class key's true values
  bool Cancelled = false;                  // stopped before the end: no marks are kept
  std::vector<StudentMarks> Students;      // in the order of the file names
  std::vector<UnreadableFile> Unreadable;  // the same order
};

// Told how many of the folder's session files are marked so far: once with none before the first
// is started, then after each one. Returns false to stop the marking. Called from the marking
// threads, one call at a time.
using MarkingProgress = std::function<bool(std::size_t marked, std::size_t total)>;

// Marks every session file (*.qlx) of the folder with the notebook beside it (<name>.notebook,
// where there is one), each session once under the name it is found by (session_names.h): a
// session kept under both its UTF-8 and its old name is marked under the UTF-8 one. The files
// are shared out among `workers` threads (0: one per core); a file that cannot be marked is
// listed with its reason and the rest are marked; so is a session whose notebook is larger than
// a notebook can be (NotebookSizeLimit), which is not read, or that cannot be read or is
// damaged. With a key, each session is marked by its true values there, and every difference
// from the file is in the student's TruthFlags. When progress asks to stop, the
// files being marked are finished, no further one is started and the marks come back cancelled
// and empty.
ClassMarks MarkClass(const std::filesystem::path& folder, unsigned workers = 0,
                     const MarkingProgress& progress = {}, const MarkingRequest& request = {});
