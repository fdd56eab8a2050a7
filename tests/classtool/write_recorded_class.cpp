// Writes a small class worked through the photon-counting engine into the folder given, for the
// class tool's marking test: two students, each with three decays counted and analysed at three
// temperatures, and notebooks that tell the counting of each decay. Deterministic.
//   recorded_class_writer FOLDER

#include <cstdio>
#include <filesystem>

#include "harness/recorded_class.h"

namespace {

constexpr int Measurements = 3;
constexpr int Ticks = 100;  // 10 s of counting each curve

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: recorded_class_writer FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  for (const char* reference : {"ANN", "BOB"}) {
    RecordedSession session = RecordSession(reference, reference, Measurements, Ticks);
    session.Notebook = NotebookWithCounting(session, Ticks);
    WriteRecordedSession(folder, session);
  }
  return 0;
}
