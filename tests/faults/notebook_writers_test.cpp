// Two programs appending to one lab notebook at once (two computers' programs on the same
// session, or a program and the class tool): each line goes to the file's end in one write, so
// no line is torn, mixed with another or lost.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "faults/fault_processes.h"
#include "model/notebook/notebook_file.h"
#include "session/session_folder.h"
#include "support/scratch_folder.h"

namespace {

constexpr int LinesPerWriter = 10'000;
constexpr const char* Reference = "NOTES";

// The text of each writer's lines: 400 of its own letter.
std::string WriterText(int writer) {
  std::string text(400, static_cast<char>('a' + writer));
  return text;
}

// A line about as long as a measurement's (several hundred bytes), its text telling its writer.
NotebookEntry WriterLine(int writer, int line) {
  return {
      {"event", "writer_line"}, {"writer", writer}, {"line", line}, {"text", WriterText(writer)}};
}

}  // namespace

TEST(NotebookWriters, TwoProcessesAppendingKeepEveryLineWholeAndPresent) {
  const ScratchFolder folder;
  std::vector<pid_t> writers;
  for (const int writer : {0, 1}) {
    writers.push_back(StartChild([writer] {
      for (int line = 0; line < LinesPerWriter; ++line) {
        if (!AppendToNotebook(WorkingSessionFolder, Reference, WriterLine(writer, line)))
          ::_exit(1);
      }
    }));
  }
  for (const pid_t writer : writers) EXPECT_TRUE(ChildSucceeded(writer));

  std::ifstream notebook(*NotebookFileName(WorkingSessionFolder, Reference));
  std::vector<std::vector<int>> seen(2, std::vector<int>(LinesPerWriter, 0));
  int lines = 0;
  int brokenLines = 0;
  for (std::string text; std::getline(notebook, text); ++lines) {
    const auto line = nlohmann::json::parse(text, nullptr, false);
    const bool whole = !line.is_discarded() && line.value("writer", -1) >= 0 &&
                       line.value("writer", -1) <= 1 && line.value("line", -1) >= 0 &&
                       line.value("line", -1) < LinesPerWriter;
    if (!whole) {
      ++brokenLines;
      continue;
    }
    const int writer = line["writer"];
    ++seen[writer][line["line"].get<int>()];
    if (line.value("text", std::string()) != WriterText(writer)) ++brokenLines;
  }
  int missingOrTwice = 0;
  for (const auto& writerSeen : seen) {
    for (const int times : writerSeen) missingOrTwice += times == 1 ? 0 : 1;
  }
  std::printf("two writers: %d lines, broken %d, missing or twice %d\n", lines, brokenLines,
              missingOrTwice);
  EXPECT_EQ(lines, 2 * LinesPerWriter);
  EXPECT_EQ(brokenLines, 0);
  EXPECT_EQ(missingOrTwice, 0);
}
