#include "model/lab/lab_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/same_bytes.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

NotebookEntry Line(int number) {
  return NotebookEntry{{"event", "test"}, {"number", number}};
}

// A session ABC as created, in the scratch folder's Sessions.
class LabSessionTest : public ::testing::Test {
 protected:
  LabSessionTest() { FillCreatedSession(lab.Session, "ABC"); }

  ScratchFolder folder;
  LabSession lab{"Sessions"};
};

TEST_F(LabSessionTest, StartsAllZeroAndNamesItsFolder) {
  const LabSession fresh("Somewhere");
  EXPECT_EQ(fresh.Folder(), "Somewhere");
  const auto* bytes = reinterpret_cast<const unsigned char*>(&fresh.Session);
  EXPECT_EQ(std::count(bytes, bytes + sizeof(TSessionRecord), 0), sizeof(TSessionRecord));
}

TEST_F(LabSessionTest, ACommitSavesTheRecordAndThenAppendsItsLine) {
  lab.Session.CurrentMeasurement = 4;
  const CommitOutcome first = lab.Commit(Line(1));
  EXPECT_FALSE(first.RecordFailed);
  EXPECT_FALSE(first.NotebookFailed);
  EXPECT_EQ(ReadSavedSession("ABC")->CurrentMeasurement, 4);
  EXPECT_FALSE(lab.Commit(Line(2)).NotebookFailed);
  EXPECT_EQ(FileText("Sessions/ABC.notebook"),
            "{\"event\":\"test\",\"number\":1}\n{\"event\":\"test\",\"number\":2}\n");
}

TEST_F(LabSessionTest, ARecordThatCannotBeSavedGetsNoLine) {
  fs::remove_all("Sessions");
  fs::create_directory("Sessions");
  fs::create_directory("Sessions/ABC.qlx");  // where the file should go, a folder stands
  const CommitOutcome outcome = lab.Commit(Line(1));
  EXPECT_TRUE(outcome.RecordFailed);
  EXPECT_FALSE(outcome.NotebookFailed);
  EXPECT_FALSE(fs::exists("Sessions/ABC.notebook"));
  EXPECT_TRUE(lab.SaveSession().RecordFailed);
}

TEST_F(LabSessionTest, ALineThatCannotBeWrittenKeepsTheSaveAndIsFirstOnlyOnce) {
  fs::create_directory("Sessions/ABC.notebook");  // the notebook cannot be opened for writing
  const CommitOutcome first = lab.Commit(Line(1));
  EXPECT_FALSE(first.RecordFailed);
  EXPECT_TRUE(first.NotebookFailed);
  EXPECT_TRUE(first.FirstNotebookFailure);
  EXPECT_TRUE(fs::is_regular_file("Sessions/ABC.qlx"));

  const CommitOutcome second = lab.Note(Line(2));
  EXPECT_TRUE(second.NotebookFailed);
  EXPECT_FALSE(second.FirstNotebookFailure);
}

TEST_F(LabSessionTest, ANoteWritesOnlyItsLine) {
  EXPECT_FALSE(lab.Note(Line(7)).NotebookFailed);
  EXPECT_FALSE(fs::exists("Sessions/ABC.qlx"));
  EXPECT_EQ(FileText("Sessions/ABC.notebook"), "{\"event\":\"test\",\"number\":7}\n");
}

TEST_F(LabSessionTest, LoadReadsTheSavedRecordAndResetKeepsTheHeader) {
  lab.Session.CurrentMeasurement = 6;
  ASSERT_FALSE(lab.SaveSession().RecordFailed);
  LabSession other("Sessions");
  EXPECT_FALSE(other.LoadSession("MISSING"));
  EXPECT_EQ(other.Session.CurrentMeasurement, 0);  // left as it was
  ASSERT_TRUE(other.LoadSession("ABC"));
  EXPECT_EQ(other.Session.CurrentMeasurement, 6);

  other.ResetSession();
  EXPECT_EQ(other.Session.CurrentMeasurement, 1);
  EXPECT_EQ(other.Session.SessionReference.Text(), "ABC");
}

// The ways a sessions folder fails under an open session, each made real in the scratch folder,
// and how to put it right again.
struct FolderFault {
  const char* name;
  SaveFailure failure;
  void (*breakFolder)();
  void (*mendFolder)();
};

const FolderFault FolderFaults[] = {
    {"removed", SaveFailure::FolderGone, [] { fs::remove_all("Sessions"); },
     [] { fs::create_directory("Sessions"); }},
    {"replaced by a file", SaveFailure::FolderTakesNoFile,
     [] {
       fs::remove_all("Sessions");
       std::ofstream("Sessions") << "a file where the folder was";
     },
     [] {
       fs::remove("Sessions");
       fs::create_directory("Sessions");
     }},
};

// The cause goes with the failed save; the record in memory is left as it was; the lines of the
// failed commits, and a note made meanwhile, wait and reach the notebook in order, after the
// lines before them and before the line of the first save that succeeds.
TEST_F(LabSessionTest, LinesOfFailedSavesWaitAndReachTheNotebookInOrder) {
  for (const FolderFault& fault : FolderFaults) {
    SCOPED_TRACE(fault.name);
    ScratchFolder scratch;
    LabSession session("Sessions");
    FillCreatedSession(session.Session, "ABC");
    ASSERT_FALSE(session.Commit(Line(1)).RecordFailed);

    fault.breakFolder();
    session.Session.CurrentMeasurement = 7;
    const auto before = std::make_unique<TSessionRecord>(session.Session);
    const CommitOutcome failed = session.Commit(Line(2));
    EXPECT_TRUE(failed.RecordFailed);
    EXPECT_EQ(failed.Cause, fault.failure);
    EXPECT_TRUE(session.Unsaved());
    EXPECT_TRUE(SameBytes(session.Session, *before));
    EXPECT_EQ(session.Commit(Line(3)).Cause, fault.failure);
    EXPECT_FALSE(session.Note(Line(4)).NotebookFailed);  // waits behind the unsaved work

    fault.mendFolder();
    const CommitOutcome saved = session.Commit(Line(5));
    EXPECT_FALSE(saved.RecordFailed);
    EXPECT_FALSE(saved.NotebookFailed);
    EXPECT_FALSE(session.Unsaved());
    EXPECT_EQ(ReadSavedSession("ABC")->CurrentMeasurement, 7);
    // The notebook went with the folder; what it held before is the fault's loss, not ours.
    EXPECT_EQ(FileText("Sessions/ABC.notebook"),
              "{\"event\":\"test\",\"number\":2}\n{\"event\":\"test\",\"number\":3}\n"
              "{\"event\":\"test\",\"number\":4}\n{\"event\":\"test\",\"number\":5}\n");
  }
}

TEST_F(LabSessionTest, AFullDiskIsToldAndASaveWithRoomKeepsEveryLine) {
  ASSERT_FALSE(lab.Commit(Line(1)).RecordFailed);
  {
    const FileSizeLimit diskFull(1000);  // the record is 663,188 bytes
    const CommitOutcome failed = lab.Commit(Line(2));
    EXPECT_TRUE(failed.RecordFailed);
    EXPECT_EQ(failed.Cause, SaveFailure::DiskFull);
  }
  EXPECT_FALSE(lab.SaveSession().RecordFailed);  // a save alone brings the waiting line too
  EXPECT_EQ(FileText("Sessions/ABC.notebook"),
            "{\"event\":\"test\",\"number\":1}\n{\"event\":\"test\",\"number\":2}\n");
}

// A line the notebook could not take after a good save waits too, and goes before the next one.
TEST_F(LabSessionTest, ALineTheNotebookRefusedGoesBeforeTheNextOne) {
  fs::create_directory("Sessions/ABC.notebook");  // the notebook cannot be opened for writing
  EXPECT_TRUE(lab.Commit(Line(1)).NotebookFailed);
  EXPECT_FALSE(lab.Unsaved());
  EXPECT_TRUE(lab.Note(Line(2)).NotebookFailed);
  fs::remove("Sessions/ABC.notebook");
  EXPECT_FALSE(lab.Note(Line(3)).NotebookFailed);
  EXPECT_EQ(FileText("Sessions/ABC.notebook"),
            "{\"event\":\"test\",\"number\":1}\n{\"event\":\"test\",\"number\":2}\n"
            "{\"event\":\"test\",\"number\":3}\n");
}

// Session MÜLLER as an earlier version of the program named its files: with the Latin-1 bytes of
// its reference (Ü is 0xDC), which are no UTF-8.
class OldNamedSessionTest : public ::testing::Test {
 protected:
  static constexpr const char* Reference = "M\xDCLLER";
  static constexpr const char* OldName = "Sessions/M\xDCLLER";
  static constexpr const char* Utf8Name = "Sessions/M\xC3\x9CLLER";

  static void WriteRecord(const std::string& path, int measurement) {
    auto record = CreatedRecord(Reference);
    record->CurrentMeasurement = measurement;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(record.get()), SessionRecordSize);
  }

  static int SavedMeasurement(const std::string& path) {
    auto record = std::make_unique<TSessionRecord>();
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(record.get()), SessionRecordSize);
    return record->CurrentMeasurement;
  }

  ScratchFolder folder;
  LabSession lab{"Sessions"};
};

TEST_F(OldNamedSessionTest, IsLoadedAndItsFirstSaveMovesFileTextRecordAndNotebookTogether) {
  const std::string old = OldName;
  const std::string utf8 = Utf8Name;
  WriteRecord(old + ".qlx", 3);
  std::ofstream(old + ".txt", std::ios::binary) << "text record";
  std::ofstream(old + ".notebook", std::ios::binary) << "{\"event\":\"test\",\"number\":1}\n";

  ASSERT_TRUE(lab.LoadSession(Reference));
  EXPECT_EQ(lab.Session.CurrentMeasurement, 3);
  EXPECT_FALSE(lab.Note(Line(2)).NotebookFailed);  // not saved yet: the notebook stays with it
  EXPECT_FALSE(fs::exists(utf8 + ".notebook"));

  lab.Session.CurrentMeasurement = 4;
  const CommitOutcome outcome = lab.Commit(Line(3));
  EXPECT_FALSE(outcome.RecordFailed);
  EXPECT_FALSE(outcome.NotebookFailed);
  EXPECT_EQ(SavedMeasurement(utf8 + ".qlx"), 4);
  EXPECT_EQ(FileText(utf8 + ".txt"), "text record");
  EXPECT_EQ(FileText(utf8 + ".notebook"),
            "{\"event\":\"test\",\"number\":1}\n{\"event\":\"test\",\"number\":2}\n"
            "{\"event\":\"test\",\"number\":3}\n");
  for (const char* extension : {".qlx", ".txt", ".notebook"})
    EXPECT_FALSE(fs::exists(old + extension)) << extension;
}

TEST_F(OldNamedSessionTest, BesideItsUtf8NameIsPassedOverAndLeftAsItIs) {
  const std::string old = std::string(OldName) + ".qlx";
  WriteRecord(old, 3);
  WriteRecord(std::string(Utf8Name) + ".qlx", 7);
  const std::string before = FileText(old);

  ASSERT_TRUE(lab.LoadSession(Reference));
  EXPECT_EQ(lab.Session.CurrentMeasurement, 7);
  lab.Session.CurrentMeasurement = 8;
  EXPECT_FALSE(lab.Commit(Line(1)).RecordFailed);
  EXPECT_EQ(SavedMeasurement(std::string(Utf8Name) + ".qlx"), 8);
  EXPECT_EQ(FileText(old), before);
  EXPECT_FALSE(fs::exists(std::string(OldName) + ".notebook"));
}

}  // namespace
