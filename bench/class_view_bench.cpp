// One iteration fills the class view from a generated class: 300 session files on the local
// disk, each with ten measurements recorded through the engine and analysed, with their
// notebooks, read into rows, sorted and turned into the table's text. The files are written
// once into a scratch folder under the system's temporary folder.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "harness/recorded_class.h"
#include "model/classview/class_view.h"
#include "model/classview/class_view_order.h"
#include "model/classview/class_view_text.h"

namespace {

constexpr int ClassSize = 300;

// The scratch class, removed when the benchmark program ends.
class GeneratedClass {
 public:
  GeneratedClass()
      : folder_(std::filesystem::temp_directory_path() /
                ("vostrelin-class-view-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    const RecordedSession session = RecordSession("STUDENT", "A. Student");
    for (int n = 1; n <= ClassSize; ++n)
      WriteRecordedSession(folder_, session, "S" + std::to_string(1000 + n));
  }
  ~GeneratedClass() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  GeneratedClass(const GeneratedClass&) = delete;
  GeneratedClass& operator=(const GeneratedClass&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

void FillClassView(benchmark::State& state) {
  static const GeneratedClass generated;
  for (auto _ : state) {
    ClassView view = ReadClassView(generated.Folder());
    SortClassView(view.Rows, ClassViewColumn::Name, SortOrder::Ascending);
    std::size_t cells = 0;
    for (const ClassViewRow& row : view.Rows) cells += ClassViewCells(row).size();
    benchmark::DoNotOptimize(cells);
    if (view.Rows.size() != ClassSize || !view.Rows.front().Problem.empty())
      state.SkipWithError("the class was not read whole");
  }
}
BENCHMARK(FillClassView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
