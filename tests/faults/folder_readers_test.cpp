// What a student can leave in a shared sessions folder, beside a class being marked or watched:
// a FIFO at a notebook's or a session's name, a notebook the file server will not give (EACCES,
// EIO, made through the readers' seam since the tests run as root), and a 16 MB notebook of one
// line. Each reader runs in a child process under a watchdog, so that a reader held by a FIFO
// fails the test instead of stalling it. The bad notebook's student is not marked, with the cause
// by the file's name; every other student is marked as usual.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "faults/fault_processes.h"
#include "model/classview/class_view.h"
#include "model/classwork/class_marks_files.h"
#include "model/classwork/rubric.h"
#include "model/results/notebook_reading.h"
#include "session/bounded_file.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/notebook_lines.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Far beyond what a reader needs here (milliseconds), even under the sanitizers.
constexpr std::chrono::seconds Watchdog{60};

void WriteSession(const std::string& reference) {
  const auto record = CreatedRecord(reference);
  std::ofstream("Sessions/" + reference + ".qlx", std::ios::binary)
      .write(reinterpret_cast<const char*>(record.get()), sizeof(TSessionRecord));
}

// Whether the path names the file (by its name, whatever the folder).
bool Names(const char* path, const char* name) {
  return fs::path(path).filename() == name;
}

// A class of six beside the strays: ANN with a notebook, BOB without one; EVE's notebook a FIFO,
// IVY's a 16 MB line of "[", JOE's refused by the server (EACCES at its open) and KIM's failing
// (EIO at its first read); and a FIFO at the session name ZED.qlx.
class StraysBesideAClass : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* reference : {"ANN", "BOB", "EVE", "IVY", "JOE", "KIM"})
      WriteSession(reference);
    CountedLine decay;
    decay.Reference = "ANN";
    std::ofstream("Sessions/ANN.notebook") << NotebookLine(decay);
    ASSERT_EQ(::mkfifo("Sessions/EVE.notebook", 0644), 0);
    ASSERT_EQ(::mkfifo("Sessions/ZED.qlx", 0644), 0);
    std::ofstream("Sessions/IVY.notebook", std::ios::binary) << std::string(NotebookSizeLimit, '[');
    for (const char* reference : {"JOE", "KIM"}) {
      CountedLine line;
      line.Reference = reference;
      std::ofstream(std::string("Sessions/") + reference + ".notebook") << NotebookLine(line);
    }
  }

  // The calls of a file server that refuses JOE's notebook and fails reading KIM's.
  static ReadingCalls FailingServer() {
    return {[](const char* path, int flags) {
              if (Names(path, "JOE.notebook")) {
                errno = EACCES;
                return -1;
              }
              const int file = RealReadingCalls().Open(path, flags);
              if (Names(path, "KIM.notebook")) failingFile_ = file;
              return file;
            },
            [](int file, void* bytes, std::size_t count) -> ssize_t {
              int failing = file;
              if (failingFile_.compare_exchange_strong(failing, -1)) {
                errno = EIO;
                return -1;
              }
              return RealReadingCalls().Read(file, bytes, count);
            }};
  }

  static inline std::atomic<int> failingFile_{-1};
  ScratchFolder scratch_;
};

// The line of the CSV text that starts with the text.
std::string LineStartingWith(const std::string& csv, const std::string& start) {
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start)) return line;
  return {};
}

}  // namespace

TEST_F(StraysBesideAClass, MarkingNamesEachBadNotebookAndMarksTheRest) {
  const pid_t marker = StartChild([] {
    const ReadingCallsInPlace server(FailingServer());
    const MarkingOutcome outcome = MarkClassFolder("Sessions", ".", Rubric{});
    ::_exit(outcome.Problem.empty() ? 0 : 1);
  });
  ASSERT_TRUE(ChildSucceededWithin(marker, Watchdog)) << "marking failed or hung";

  const std::string csv = FileText("marks.csv");
  const std::string gap(9, ',');  // from the reference to the notes
  const std::map<std::string, std::string> notMarked = {
      {"EVE.qlx", "EVE.notebook is not a regular file: not read."},
      {"IVY.qlx", "IVY.notebook is damaged: line 1 is longer than 64 KB."},
      {"JOE.qlx", "JOE.notebook cannot be read: permission denied"},
      {"KIM.qlx", "KIM.notebook cannot be read: input/output error"}};
  const std::string html = FileText("marks.html");
  for (const auto& [file, cause] : notMarked) {
    SCOPED_TRACE(file);
    const std::string row = LineStartingWith(csv, file + ",");
    std::string expected = file;
    expected.append(gap).append("not marked: ").append(cause);
    EXPECT_TRUE(row.starts_with(expected)) << row;
    EXPECT_NE(html.find("<td class=\"text\">" + cause + "</td>"), std::string::npos);
  }
  // The others are marked, each with its student row; the FIFO at a session's name is no file.
  for (const char* reference : {"ANN", "BOB"})
    EXPECT_FALSE(LineStartingWith(csv, std::string(reference) + ",A. Student").empty())
        << reference;
  EXPECT_EQ(csv.find("ZED"), std::string::npos);
}

TEST_F(StraysBesideAClass, TheClassViewNamesEachBadNotebookAndShowsTheRest) {
  const pid_t viewer = StartChild([] {
    const ReadingCallsInPlace server(FailingServer());
    const ClassView view = ReadClassView("Sessions");
    std::ofstream rows("rows.txt");
    for (const ClassViewRow& row : view.Rows) rows << row.FileName << '|' << row.Problem << '\n';
    rows.close();  // _exit flushes nothing
    ::_exit(view.FolderProblem.empty() ? 0 : 1);
  });
  ASSERT_TRUE(ChildSucceededWithin(viewer, Watchdog)) << "the class view failed or hung";
  EXPECT_EQ(FileText("rows.txt"),
            "ANN.qlx|\n"
            "BOB.qlx|\n"
            "EVE.qlx|EVE.notebook is not a regular file: not read.\n"
            "IVY.qlx|IVY.notebook is damaged: line 1 is longer than 64 KB.\n"
            "JOE.qlx|JOE.notebook cannot be read: permission denied\n"
            "KIM.qlx|KIM.notebook cannot be read: input/output error\n");
}
