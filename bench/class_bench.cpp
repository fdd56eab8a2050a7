// One iteration marks a generated class: 300 session files, each with ten measurements recorded
// through the engine and analysed, with their notebooks, scores it by the default rubric and
// writes marks.csv and marks.html.
// The files are written once into a scratch folder under the system's temporary folder; the
// marking shares them out among one worker thread per core. The class view's first fill of the
// same class is measured beside it: the rows read, sorted and turned into the table's text; and
// its rescans, with nothing changed and after one new notebook line, with the file-system calls
// each makes (folder listings, file stamps, session files and notebooks read) as counters.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/recorded_class.h"
#include "model/classview/class_view.h"
#include "model/classview/class_view_order.h"
#include "model/classview/class_view_text.h"
#include "model/classwork/class_marks_files.h"
#include "model/results/notebook_reading.h"

namespace {

constexpr int ClassSize = 300;

// The scratch class, removed when the benchmark program ends.
class GeneratedClass {
 public:
  explicit GeneratedClass(int size)
      : folder_(
            std::filesystem::temp_directory_path() /
            ("vostrelin-class-bench-" + std::to_string(::getpid()) + "-" + std::to_string(size))) {
    std::filesystem::create_directories(folder_);
    const RecordedSession session = RecordSession("STUDENT", "A. Student");
    for (int n = 1; n <= size; ++n)
      WriteRecordedSession(folder_, session, "S" + std::to_string(1000 + n));
  }
  ~GeneratedClass() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  GeneratedClass(const GeneratedClass&) = delete;
  GeneratedClass& operator=(const GeneratedClass&) = delete;

  std::string Folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

// The class of 300, generated once for every benchmark that reads it.
const GeneratedClass& FullClass() {
  static const GeneratedClass generated(ClassSize);
  return generated;
}

void MarkGeneratedClass(benchmark::State& state) {
  const GeneratedClass& generated = FullClass();
  for (auto _ : state) {
    const MarkingOutcome outcome =
        MarkClassFolder(generated.Folder(), generated.Folder(), Rubric{});
    if (!outcome.Problem.empty() || outcome.Marks.Students.size() != ClassSize)
      state.SkipWithError("the class was not marked whole");
  }
}
BENCHMARK(MarkGeneratedClass)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()  // both workers
    ->Iterations(3);

// The file-system calls of the class view's rescans, counted as they pass.
struct RescanCalls {
  std::int64_t Listings = 0;
  std::int64_t Stamps = 0;
  std::int64_t SessionReads = 0;
  std::int64_t NotebookReads = 0;
};

ClassViewCalls CountedCalls(RescanCalls& counted) {
  ClassViewCalls calls = FileSystemClassViewCalls();
  calls.Folder.List = [&counted, list = calls.Folder.List](const std::string& folder) {
    ++counted.Listings;
    return list(folder);
  };
  calls.Folder.Stamp = [&counted, stamp = calls.Folder.Stamp](const std::string& path) {
    ++counted.Stamps;
    return stamp(path);
  };
  calls.ReadSessionParts = [&counted, read = calls.ReadSessionParts](
                               const std::filesystem::path& path, TSessionRecord& record) {
    ++counted.SessionReads;
    return read(path, record);
  };
  calls.ReadSessionNotebook = [&counted, read = calls.ReadSessionNotebook](
                                  std::string_view folder, std::string_view reference) {
    ++counted.NotebookReads;
    return read(folder, reference);
  };
  return calls;
}

void ReportPerRescan(benchmark::State& state, const RescanCalls& counted) {
  const auto perRescan = [](std::int64_t count) {
    return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
  };
  state.counters["listings"] = perRescan(counted.Listings);
  state.counters["stamps"] = perRescan(counted.Stamps);
  state.counters["session_reads"] = perRescan(counted.SessionReads);
  state.counters["notebook_reads"] = perRescan(counted.NotebookReads);
}

void FillClassView(benchmark::State& state) {
  const GeneratedClass& generated = FullClass();
  RescanCalls counted;
  for (auto _ : state) {
    ClassView view = ClassViewScan(CountedCalls(counted)).Rescan(generated.Folder());
    SortClassView(view.Rows, ClassViewColumn::Name, SortOrder::Ascending);
    std::size_t cells = 0;
    for (const ClassViewRow& row : view.Rows) cells += ClassViewCells(row).size();
    benchmark::DoNotOptimize(cells);
    if (view.Rows.size() != ClassSize || !view.Rows.front().Problem.empty())
      state.SkipWithError("the class was not read whole");
  }
  ReportPerRescan(state, counted);
}
BENCHMARK(FillClassView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The class view's rescan every few seconds while nothing changes: the folder listed and every
// session file and notebook stamped, nothing read.
void RescanUnchangedClass(benchmark::State& state) {
  const GeneratedClass& generated = FullClass();
  RescanCalls counted;
  ClassViewScan scan(CountedCalls(counted));
  scan.Rescan(generated.Folder());
  counted = {};
  for (auto _ : state) {
    const ClassView view = scan.Rescan(generated.Folder());
    if (view.Rows.size() != ClassSize) state.SkipWithError("the class was not read whole");
  }
  ReportPerRescan(state, counted);
}
BENCHMARK(RescanUnchangedClass)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rescan after a student's program appended one notebook line: that notebook alone is read.
void RescanAfterOneNotebookLine(benchmark::State& state) {
  const GeneratedClass& generated = FullClass();
  RescanCalls counted;
  ClassViewScan scan(CountedCalls(counted));
  scan.Rescan(generated.Folder());
  counted = {};
  const std::string notebook = generated.Folder() + "/S1150.notebook";
  const std::string line = "{\"event\":\"note\",\"reference\":\"S1150\"}\n";
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(notebook, std::ios::app) << line;
    state.ResumeTiming();
    const ClassView view = scan.Rescan(generated.Folder());
    if (view.Rows.size() != ClassSize) state.SkipWithError("the class was not read whole");
  }
  ReportPerRescan(state, counted);
}
BENCHMARK(RescanAfterOneNotebookLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// A small class of ten with a 3 GB notebook (sparse: no disk spent) left beside one session, as
// anyone who can write a shared folder could leave it: the marking should cost about what the
// ten sessions cost, the notebook being refused by its size unread.
void MarkClassBesideAHugeNotebook(benchmark::State& state) {
  static const GeneratedClass generated(10);
  static const bool planted = [] {
    std::filesystem::resize_file(generated.Folder() + "/S1001.notebook", std::uintmax_t{3} << 30);
    return true;
  }();
  for (auto _ : state) {
    const MarkingOutcome outcome =
        MarkClassFolder(generated.Folder(), generated.Folder(), Rubric{});
    if (!planted || !outcome.Problem.empty() || outcome.Marks.Students.size() != 9 ||
        outcome.Marks.Unreadable.size() != 1)
      state.SkipWithError("the huge notebook was not listed beside nine marked sessions");
  }
}
BENCHMARK(MarkClassBesideAHugeNotebook)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);

// A class of twelve where one notebook is 16 MB of "[" on one line (within the notebook's size
// limit): marking it and filling the class view should cost about what the eleven others cost,
// the line being refused by its length before any parsing.
void MarkAndViewBesideAOneLineNotebook(benchmark::State& state) {
  static const GeneratedClass generated(12);
  static const bool planted = [] {
    std::ofstream(generated.Folder() + "/S1001.notebook", std::ios::binary)
        << std::string(NotebookSizeLimit, '[');
    return true;
  }();
  for (auto _ : state) {
    const MarkingOutcome outcome =
        MarkClassFolder(generated.Folder(), generated.Folder(), Rubric{});
    const ClassView view = ReadClassView(generated.Folder());
    if (!planted || !outcome.Problem.empty() || outcome.Marks.Students.size() != 11 ||
        outcome.Marks.Unreadable.size() != 1 || view.Rows.front().Problem.empty())
      state.SkipWithError("the one-line notebook was not named beside eleven marked sessions");
  }
}
BENCHMARK(MarkAndViewBesideAOneLineNotebook)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);

}  // namespace
