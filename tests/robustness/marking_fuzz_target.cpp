// The marking fuzz target: one session file and its notebook are marked as `vostrelin-class
// mark` marks a class folder (reading the file as a session, the results' findings, the best
// fits and true lifetimes, the default rubric's points, marks.csv and marks.html). An input is
// the 663,188 bytes of the session file followed by the notebook's text; a shorter input is a
// session file alone, cut short. A student's file of any content must be marked or listed as not
// marked, never crash the marking of the class.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "model/classwork/class_marks_files.h"
#include "session/session_record.h"
#include "support/scratch_folder.h"

namespace {

// The file names of the seeds' session (reference SEED).
constexpr const char* SessionFile = "Sessions/SEED.qlx";
constexpr const char* NotebookFile = "Sessions/SEED.notebook";

void Write(const char* path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder folder;
  const std::size_t sessionSize = std::min(size, SessionRecordSize);
  Write(SessionFile, data, sessionSize);
  if (size > SessionRecordSize) {
    Write(NotebookFile, data + SessionRecordSize, size - SessionRecordSize);
  } else {
    std::filesystem::remove(NotebookFile);
  }
  MarkClassFolder("Sessions", "Sessions", Rubric{});
  return 0;
}
