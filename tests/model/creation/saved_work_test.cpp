/*
 * Tests how much of a student's saved work a session record holds. SavedWorkOf counts the sample
 * flag and the prompt, decay and analysis flags set in a record, and SavedWorkInSessionFile reads
 * the same counts from a record written into the Sessions folder. A file that cannot be loaded as
 * a whole record counts as holding nothing, and ReplaceWorkQuestion names only the non-zero parts,
 * in singular or plural. HalfwayRoad gives a known mix of flags, and ExpectWork checks each count
 * and that Any is true just when something is counted.
 */
#include "model/creation/saved_work.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/created_session.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A session ROAD as a student leaves it halfway: the sample, the prompt of measurement 1, the
// decays and analyses of measurements 1 and 3.
std::unique_ptr<TSessionRecord> HalfwayRoad() {
  // The record starts as creation leaves it, which the second case of the first test shows holds
  // no work, so only the flags set below are counted.
  auto record = CreatedRecord("ROAD");
  record->SamplePrepared = true;
  record->PromptRecorded[1] = true;
  // Measurements 1 and 3 each get a decay and an analysis flag, which gives the expected 2 decays
  // and 2 analyses.
  for (const int m : {1, 3}) {
    record->DecayRecorded[m] = true;
    record->AnalysisSaved[m] = true;
  }
  return record;
}

void ExpectWork(const SavedWork& work, bool sample, int prompts, int decays, int analyses) {
  EXPECT_EQ(work.Sample, sample);
  EXPECT_EQ(work.Prompts, prompts);
  EXPECT_EQ(work.Decays, decays);
  EXPECT_EQ(work.Analyses, analyses);
  // Any is checked against the counts themselves, so a record holding only the sample still has
  // work.
  EXPECT_EQ(work.Any(), sample || prompts + decays + analyses > 0);
}

}  // namespace

TEST(SavedWork, CountsTheSavedStepsOfTheRecord) {
  ExpectWork(SavedWorkOf(*HalfwayRoad()), true, 1, 2, 2);
  ExpectWork(SavedWorkOf(*CreatedRecord("ROAD")), false, 0, 0, 0);  // as created: no work
  auto prompts = CreatedRecord("ROAD");
  // Setting every prompt flag counts 10, so the record has ten prompt flags.
  for (Flag8& flag : prompts->PromptRecorded) flag = true;
  ExpectWork(SavedWorkOf(*prompts), false, 10, 0, 0);
}

TEST(SavedWork, IsReadFromTheSessionFileAsALoginReadsIt) {
  const ScratchFolder folder;
  WriteSessionFile(*HalfwayRoad());
  // The file is named by reference within the Sessions folder and gives the same counts as the
  // record in memory.
  ExpectWork(SavedWorkInSessionFile("Sessions", "ROAD"), true, 1, 2, 2);
  WriteSessionFile(*CreatedRecord("NEW"));
  ExpectWork(SavedWorkInSessionFile("Sessions", "NEW"), false, 0, 0, 0);
}

TEST(SavedWork, AFileThatCannotBeLoadedHoldsNone) {
  const ScratchFolder folder;
  const std::ofstream empty("Sessions/EMPTY.qlx", std::ios::binary);  // zero bytes
  WriteSessionFile(*HalfwayRoad());  // a student's work, one byte short of a whole record
  // One byte short of a whole record, the file must load as nothing rather than as part of a
  // record.
  fs::resize_file(SessionFilePath("ROAD"), sizeof(TSessionRecord) - 1);
  fs::create_directory("Sessions/FOLDER.qlx");
  // These cover an empty file, a short file, a folder with the file's name, a missing file and a
  // reference that climbs out of the folder, and each must give all zeros.
  for (const char* reference : {"EMPTY", "ROAD", "FOLDER", "MISSING", "../ROAD"}) {
    SCOPED_TRACE(reference);
    ExpectWork(SavedWorkInSessionFile("Sessions", reference), false, 0, 0, 0);
  }
}

TEST(SavedWork, TheQuestionNamesOnlyThePartsHeldInSingularOrPlural) {
  const struct {
    SavedWork work;
    const char* question;
  } cases[] = {
      {{true, 0, 2, 2},
       "Session ROAD already holds a student's work: the sample, 2 decays, 2 analyses. Replace "
       "it?"},
      {{true, 1, 1, 1},
       "Session ROAD already holds a student's work: the sample, 1 prompt, 1 decay, 1 analysis. "
       "Replace it?"},
      {{true, 0, 0, 0}, "Session ROAD already holds a student's work: the sample. Replace it?"},
      {{false, 10, 0, 3},
       "Session ROAD already holds a student's work: 10 prompts, 3 analyses. Replace it?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    EXPECT_EQ(ReplaceWorkQuestion("ROAD", c.work), c.question);
  }
}
