// A program killed at any moment of a save: a child process saves the session again and again
// through the program's own commit (the session file replaced through a draft, then its notebook
// line) and is killed with SIGKILL at random moments. After every kill the session file is one of
// the two records whole, the notebook's lines are whole but for at most a torn last one, and the
// first save of the next run leaves no draft of the killed program beside the file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "faults/fault_processes.h"
#include "model/lab/lab_session.h"
#include "model/notebook/notebook_file.h"
#include "session/session_folder.h"
#include "support/file_contents.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"

namespace {

constexpr int Kills = 1000;
constexpr unsigned Seed = 24;
// A kill falls anywhere in the time of the first eight saves of a child, whatever a save takes
// on this computer and build.
constexpr int SavesBeforeLatestKill = 8;

NotebookEntry SaveLine(long long save) {
  return {{"event", "crash_test_save"}, {"save", save}};
}

// The child: tells the parent it runs (a byte on the pipe), then saves the two records in turn,
// each with its notebook line, until it is killed or has made the saves asked for (-1: no end).
void SaveInTurn(const TwoRecords& records, int readyPipe, long long saves = -1) {
  LabSession session(WorkingSessionFolder);
  session.Session = records[0];  // the child's own copy of the record's pages, before the kills
  if (::write(readyPipe, "r", 1) != 1) return;
  for (long long save = 0; save != saves; ++save) {
    session.Session = records[save];
    session.Commit(SaveLine(save));
  }
}

// Reads the notebook's lines appended since the last check. Every line that ends must be one
// JSON object, but for the rest of a torn line the check before found at the end.
struct NotebookCheck {
  std::string Path;
  std::size_t CheckedUpTo = 0;
  bool TornAtEnd = false;
  long long WholeLines = 0;
  long long TornLines = 0;
  long long BrokenLines = 0;  // a broken line other than a torn last one

  void CheckNewLines() {
    std::ifstream file(Path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(CheckedUpTo));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
      const bool whole = nlohmann::json::accept(text.substr(start, end - start));
      if (whole) ++WholeLines;
      if (!whole && !(TornAtEnd && start == 0)) ++BrokenLines;
      TornAtEnd = false;
    }
    TornAtEnd = start < text.size();
    if (TornAtEnd) ++TornLines;
    CheckedUpTo += TornAtEnd ? start : text.size();
  }
};

}  // namespace

TEST(CrashTest, EveryKillLeavesAWholeRecordAndNoDraftAfterTheNextSave) {
  const ScratchFolder folder;
  const TwoRecords records = MakeTwoRecords();
  LabSession first(WorkingSessionFolder);
  first.Session = records[0];
  ASSERT_FALSE(first.SaveSession().RecordFailed);
  const std::filesystem::path file = SessionFilePath(TwoRecordsReference);
  NotebookCheck notebook{*NotebookFileName(WorkingSessionFolder, TwoRecordsReference)};

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // How long a child takes here for its first saves, from its start: the span the kills fall
  // in is measured, never asserted. The child's saves go to the notebook as the others do.
  char go = 0;
  const pid_t timed = StartChild([&] { SaveInTurn(records, ready[1], SavesBeforeLatestKill); });
  ASSERT_EQ(::read(ready[0], &go, 1), 1);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(ChildSucceeded(timed));
  const auto latestKill = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  notebook.CheckNewLines();

  std::mt19937 random(Seed);
  std::uniform_int_distribution<long long> killAfter(0, latestKill.count());
  long long tornFiles = 0;
  long long draftsOfKilled = 0;
  long long leftoverDrafts = 0;
  for (int kill = 1; kill <= Kills; ++kill) {
    const pid_t child = StartChild([&] { SaveInTurn(records, ready[1]); });
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::usleep(static_cast<useconds_t>(killAfter(random)));
    KillChild(child);

    const std::vector<char> bytes = FileBytes(file);
    if (!IsRecord(bytes, records[0]) && !IsRecord(bytes, records[1])) ++tornFiles;
    notebook.CheckNewLines();
    const auto drafts = DraftsBeside(file);
    draftsOfKilled += static_cast<long long>(drafts.size());
    if (drafts.empty()) continue;
    // The next run's first save, the one that looks for drafts: the killed program's draft names
    // this computer, this boot and a process gone.
    LabSession next(WorkingSessionFolder);
    next.Session = records[kill];
    ASSERT_FALSE(next.SaveSession().RecordFailed) << "kill " << kill;
    EXPECT_TRUE(IsRecord(FileBytes(file), records[kill])) << "kill " << kill;
    leftoverDrafts += static_cast<long long>(DraftsBeside(file).size());
  }

  std::printf(
      "crash test (seed %u, kills within %lld us of a child's start): kills %d, saves completed "
      "%lld, torn files %lld, torn notebook lines %lld, drafts left by the killed program %lld, "
      "leftover drafts after the next save %lld\n",
      Seed, static_cast<long long>(latestKill.count()), Kills, notebook.WholeLines, tornFiles,
      notebook.TornLines, draftsOfKilled, leftoverDrafts);
  EXPECT_EQ(tornFiles, 0);
  EXPECT_EQ(notebook.BrokenLines, 0);
  EXPECT_EQ(leftoverDrafts, 0);
  // The kills fell among the saves, not only before the first one.
  EXPECT_GT(notebook.WholeLines, Kills / 4);
  ::close(ready[0]);
  ::close(ready[1]);
}
