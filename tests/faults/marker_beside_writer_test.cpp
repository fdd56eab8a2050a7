// The supervisor marks the class while a student's program saves: the marking's reader of session
// files sees the previous record or the new one, whole, never a file being written.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "faults/fault_processes.h"
#include "model/classwork/class_session_file.h"
#include "model/lab/lab_session.h"
#include "session/session_folder.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"

namespace {

// Reads go on until the marker has seen each record this often, so that the writer has replaced
// the file many times under it; the cap only ends a run whose writer stopped.
constexpr int TimesEachRecordSeen = 100;
constexpr int MostReads = 200'000;

}  // namespace

TEST(MarkerBesideWriter, ReadsOnlyWholeRecordsWhileTheWriterSaves) {
  const ScratchFolder folder;
  const TwoRecords records = MakeTwoRecords();
  LabSession first(WorkingSessionFolder);
  first.Session = records[0];
  ASSERT_FALSE(first.SaveSession().RecordFailed);
  const pid_t writer = StartChild([&] {
    LabSession session(WorkingSessionFolder);
    for (long long save = 1;; ++save) {
      session.Session = records[save];
      session.SaveSession();
    }
  });

  const std::filesystem::path file = SessionFilePath(TwoRecordsReference);
  int reads = 0;
  int seen[2] = {0, 0};
  int torn = 0;
  std::string problem;
  while (reads < MostReads && (seen[0] < TimesEachRecordSeen || seen[1] < TimesEachRecordSeen)) {
    ++reads;
    const ClassSessionFile read = ReadClassSessionFile(file);
    if (!read.Record) {
      ++torn;
      problem = read.Problem;
      continue;
    }
    const std::vector<char> bytes(
        reinterpret_cast<const char*>(read.Record.get()),
        reinterpret_cast<const char*>(read.Record.get()) + sizeof(TSessionRecord));
    if (IsRecord(bytes, records[0])) {
      ++seen[0];
    } else if (IsRecord(bytes, records[1])) {
      ++seen[1];
    } else {
      ++torn;
    }
  }
  KillChild(writer);

  std::printf("marker beside a writer: %d reads, old record %d, new record %d, torn %d\n", reads,
              seen[0], seen[1], torn);
  EXPECT_EQ(torn, 0) << problem;
  EXPECT_GE(seen[0], TimesEachRecordSeen);
  EXPECT_GE(seen[1], TimesEachRecordSeen);
}
