/*
 * Tests for saving, loading, naming and resetting a session record, each run from a zeroed record
 * in a scratch folder with a Sessions subfolder. A save writes one whole record to
 * Sessions/<reference>.qlx, and the tests read that file back with FileBytes to pin fixed byte
 * offsets, so any change to the record layout fails here. CreateSession must come before a save,
 * because the reference it fills is what names the file. Failing saves and loads are checked to
 * leave both the in-memory record and any earlier file untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_limits.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/same_bytes.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Sorted, so the result can be compared with an expected list whatever order the directory is
// walked in.
std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Copies with memcpy instead of casting a pointer, so a value at any offset is read whatever its
// alignment; bytes are taken in host order.
template <typename T>
T At(const std::vector<char>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// Each test starts from a zeroed record in a scratch working directory.
class SessionFileTest : public ::testing::Test {
 protected:
  // A created session with a spectrum value to find in the file.
  void CreateSession(const std::string& reference) {
    FillCreatedSession(record, reference);
    record.FluorescenceSpectrum[450] = 0.25f;
  }

  ScratchFolder folder;
  // The record is 663188 bytes (see the size check below), so it lives on the heap; make_unique
  // value-initialises it to zero.
  std::unique_ptr<TSessionRecord> owned = std::make_unique<TSessionRecord>();  // all zero
  TSessionRecord& record = *owned;
};

TEST_F(SessionFileTest, CreatedFileHasTheRecordLayoutAndResetValues) {
  CreateSession("ABC");
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  const auto bytes = FileBytes("Sessions/ABC.qlx");
  // Exactly one record's size: a save writes the record as it stands in memory, nothing more.
  ASSERT_EQ(bytes.size(), 663188u);
  // A text is a length byte followed by up to 32 characters, so the 28-character title spans bytes
  // 0 to 32 and the reference's length byte sits at 33.
  EXPECT_EQ(bytes[0], 28);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 29), "Qelti - Vostrelin Experiment");
  EXPECT_EQ(bytes[33], 3);
  EXPECT_EQ(std::string(bytes.begin() + 34, bytes.begin() + 37), "ABC");
  // The spectrum starts at wavelength 200, four bytes each: index 450 gives 4976 + 250 * 4 = 5976.
  EXPECT_EQ(At<float>(bytes, 4976 + (450 - 200) * 4), 0.25f);
  EXPECT_EQ(At<std::int32_t>(bytes, 7384), 1);  // CurrentMeasurement
  for (std::size_t offset = 7388; offset < 7418; ++offset) EXPECT_EQ(bytes[offset], 0);
  EXPECT_EQ(At<std::int32_t>(bytes, 335128), 2000);  // ExcitationWavelength
  EXPECT_EQ(At<std::int32_t>(bytes, 335144), 2000);  // EmissionWavelength
  EXPECT_EQ(At<std::int32_t>(bytes, 335160), 2000);  // SampleTemperature
  EXPECT_EQ(At<std::int32_t>(bytes, 335196), 1000);  // LampFrequency
  EXPECT_EQ(At<std::int32_t>(bytes, 335204), 1);     // RateMeterSource
  // Four per-measurement arrays of ten 32-bit values, 40 bytes apart, are each reset to 1, 2, 3
  // and 4.
  for (int m = 0; m < 10; ++m) {
    EXPECT_EQ(At<std::int32_t>(bytes, 335208 + 4 * m), 1);
    EXPECT_EQ(At<std::int32_t>(bytes, 335248 + 4 * m), 2);
    EXPECT_EQ(At<std::int32_t>(bytes, 335288 + 4 * m), 3);
    EXPECT_EQ(At<std::int32_t>(bytes, 335328 + 4 * m), 4);
  }
  EXPECT_EQ(At<std::int32_t>(bytes, 663168), 1);
  EXPECT_EQ(At<std::int32_t>(bytes, 663180), 4);
  EXPECT_FALSE(fs::exists("Sessions/ABC.qlx.tmp"));
}

TEST_F(SessionFileTest, TwoDimensionalArraysAreStoredMeasurementByMeasurement) {
  CreateSession("GRID");
  record.PromptCounts[2][3] = 77;
  record.DecayCounts[10][4096] = 88;
  record.AnaResiduals[1][1] = -1.5f;
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  const auto bytes = FileBytes("Sessions/GRID.qlx");
  // Both indexes count from 1: PromptCounts[2][3] sits at 7448 + (4096 + 2) * 4 = 23840, and
  // DecayCounts[10][4096] at 171288 + 40959 * 4 = 335124, the last four bytes before
  // ExcitationWavelength at 335128.
  EXPECT_EQ(At<std::int32_t>(bytes, 7448 + ((2 - 1) * 4096 + (3 - 1)) * 4), 77);
  EXPECT_EQ(At<std::int32_t>(bytes, 171288 + ((10 - 1) * 4096 + (4096 - 1)) * 4), 88);
  // AnaResiduals[1][1] is the array's first element, so it sits at the array's base offset.
  EXPECT_EQ(At<float>(bytes, 499328), -1.5f);
}

TEST_F(SessionFileTest, RoundTripIsBitForBit) {
  CreateSession("ROUND");
  record.SamplePrepared = true;
  record.CurrentMeasurement = 7;
  record.DecayRecorded[7] = true;
  record.SampleConcentration = 3.3e-7f;
  record.PromptCounts[7][100] = 123456;
  record.AnaFittedCurve[7][50] = 1.25f;
  record.AnaDecayLow[7] = 300;
  record.AnaDecayHigh[7] = 4000;
  record.LampIndex = 8;
  record.LampFrequency = 5000;
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  auto saved = std::make_unique<TSessionRecord>(record);

  auto loaded = std::make_unique<TSessionRecord>();
  ASSERT_TRUE(LoadSession(WorkingSessionFolder, *loaded, "ROUND", InstalledCatalogueLimits()));
  // SameBytes compares the whole record, padding included, so a load must restore every byte the
  // save wrote.
  EXPECT_TRUE(SameBytes(*loaded, *saved));
}

TEST_F(SessionFileTest, LongTextsKeepTheirFirst32Characters) {
  // Cut to 32 characters by the record's text field, before the file name is made from it.
  const std::string reference = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";  // 40 characters
  CreateSession(reference);
  EXPECT_EQ(record.SessionReference.Text(), reference.substr(0, 32));
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  EXPECT_TRUE(fs::exists("Sessions/" + reference.substr(0, 32) + ".qlx"));
}

TEST_F(SessionFileTest, FilesThatAreNotOneRecordLeaveTheRecordUnchanged) {
  CreateSession("GOOD");
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  auto before = std::make_unique<TSessionRecord>(record);
  const auto good = FileBytes("Sessions/GOOD.qlx");

  const struct {
    const char* name;
    std::size_t size;
  } cases[] = {{"EMPTY", 0}, {"SHORT", 663187}, {"LONG", 663189}};
  for (const auto& c : cases) {
    std::vector<char> bytes(good);
    bytes.resize(c.size, '\xFF');
    std::ofstream(std::string("Sessions/") + c.name + ".qlx", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The record is the same afterwards, so a load must check the file before writing into the
    // record.
    EXPECT_FALSE(LoadSession(WorkingSessionFolder, record, c.name, InstalledCatalogueLimits()));
    EXPECT_TRUE(SameBytes(record, *before)) << c.name;
  }
  EXPECT_FALSE(LoadSession(WorkingSessionFolder, record, "MISSING", InstalledCatalogueLimits()));
  EXPECT_TRUE(SameBytes(record, *before));
}

TEST_F(SessionFileTest, ReferencesThatLeaveTheSessionFolderNeverReachTheFileSystem) {
  // The last reference holds a NUL as its second character, three bytes in all.
  const std::string references[] = {"../ESCAPE", "A/B", "A\\B", ".", "..", std::string("A\0B", 3)};
  for (const std::string& reference : references) {
    EXPECT_FALSE(SessionFileName(WorkingSessionFolder, reference).has_value()) << reference;
    CreateSession(reference);
    auto before = std::make_unique<TSessionRecord>(record);
    EXPECT_FALSE(SaveSession(WorkingSessionFolder, record)) << reference;
    EXPECT_FALSE(LoadSession(WorkingSessionFolder, record, reference, InstalledCatalogueLimits()));
    EXPECT_TRUE(SameBytes(record, *before));
  }
  EXPECT_FALSE(fs::exists("ESCAPE.qlx"));
  // Not even a draft may appear in Sessions for any of these references.
  EXPECT_TRUE(fs::is_empty("Sessions"));
}

TEST_F(SessionFileTest, FileNameIsCutTo255Characters) {
  const std::string reference(300, 'R');
  const auto name = SessionFileName(WorkingSessionFolder, reference);
  ASSERT_TRUE(name.has_value());
  // The 255 characters include the nine of "Sessions/", leaving 246 of the reference.
  EXPECT_EQ(name->size(), 255u);
  EXPECT_EQ(name->substr(0, 9), "Sessions/");

  // A letter named in two UTF-8 bytes that would be cut in half is left out whole.
  const auto accented =
      SessionFileName(WorkingSessionFolder, std::string(245, 'R') + std::string(5, '\xDC'));
  ASSERT_TRUE(accented.has_value());
  // 9 + 245 = 254 characters; one more byte would fit in 255, but 0xDC starts a two-byte letter
  // whose pair would not, so none of it is kept.
  EXPECT_EQ(*accented, "Sessions/" + std::string(245, 'R'));
}

TEST_F(SessionFileTest, SaveWithoutSessionsFolderFailsOnceAndKeepsMemory) {
  // Without the folder the save must fail and must not make the folder again.
  fs::remove_all("Sessions");
  CreateSession("ABC");
  auto before = std::make_unique<TSessionRecord>(record);
  EXPECT_FALSE(SaveSession(WorkingSessionFolder, record));
  EXPECT_TRUE(SameBytes(record, *before));
  EXPECT_FALSE(fs::exists("Sessions"));
}

TEST_F(SessionFileTest, ReadOnlyFileIsNotReplaced) {
  CreateSession("LOCKED");
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  const auto original = FileBytes("Sessions/LOCKED.qlx");
  // Owner and group may only read; the save must fail rather than replace the file.
  fs::permissions("Sessions/LOCKED.qlx", fs::perms::owner_read | fs::perms::group_read);

  record.CurrentMeasurement = 9;
  auto before = std::make_unique<TSessionRecord>(record);
  EXPECT_FALSE(SaveSession(WorkingSessionFolder, record));
  EXPECT_TRUE(SameBytes(record, *before));
  EXPECT_EQ(FileBytes("Sessions/LOCKED.qlx"), original);
}

TEST_F(SessionFileTest, FailedWriteKeepsThePreviousGoodFile) {
  CreateSession("KEEP");
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  const auto original = FileBytes("Sessions/KEEP.qlx");
  record.CurrentMeasurement = 5;
  {
    // Far below the 663188 bytes of the record, so the write fails part-way.
    const FileSizeLimit diskFull(1000);  // the disk fills up part-way through the record
    EXPECT_FALSE(SaveSession(WorkingSessionFolder, record));
  }
  EXPECT_EQ(FileBytes("Sessions/KEEP.qlx"), original);
  EXPECT_EQ(FolderEntries("Sessions"), std::vector<std::string>{"KEEP.qlx"});  // no draft
}

// Programs killed between writing their draft and renaming it leave drafts behind; a save
// clears those of its own session once they are old, and touches nothing else in the folder.
TEST_F(SessionFileTest, ASaveClearsItsSessionsOldDraftsAndLeavesEverythingElse) {
  CreateSession("ROAD");
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  const auto writeFile = [](const std::string& name, const std::string& text, bool old) {
    const fs::path path = fs::path("Sessions") / name;
    std::ofstream(path, std::ios::binary) << text;
    // Two hours old, well past the ten minutes before a draft of another program counts as stale.
    if (old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
  };
  std::vector<std::string> kept{"ROAD.qlx"};
  const auto keep = [&](const std::string& name, const std::string& text, bool old) {
    writeFile(name, text, old);
    kept.push_back(name);
  };
  writeFile("ROAD.qlx.part", "old draft", true);  // 100 drafts of earlier versions
  for (int n = 1; n < 100; ++n) writeFile("ROAD.qlx.part" + std::to_string(n), "old draft", true);
  writeFile("ROAD.qlx.part-LAB03-812-0a1b2c3d", "old draft", true);
  // Young, and naming another computer, so it must survive as if that program were still saving.
  keep("ROAD.qlx.part-LAB07-4242-9f3a0c1e", "another program saving now", false);
  keep("ROAD.notebook", "{}\n", true);
  keep("notes.part.txt", "the supervisor's notes", true);
  keep("ROAD.qlx.partial", "someone's file", true);
  keep("OTHER.qlx.part", "another session's draft", true);
  std::sort(kept.begin(), kept.end());

  record.CurrentMeasurement = 3;
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  // The saved file must equal the in-memory record byte for byte, so the draft clearing has not
  // touched the target.
  const auto* recordBytes = reinterpret_cast<const char*>(&record);
  EXPECT_EQ(FileBytes("Sessions/ROAD.qlx"),
            std::vector<char>(recordBytes, recordBytes + SessionRecordSize));
  EXPECT_EQ(FolderEntries("Sessions"), kept);
  EXPECT_EQ(FileText("Sessions/ROAD.qlx.part-LAB07-4242-9f3a0c1e"), "another program saving now");
  EXPECT_EQ(FileText("Sessions/notes.part.txt"), "the supervisor's notes");
}

TEST_F(SessionFileTest, ResetKeepsTheHeaderAndClearsTheWork) {
  CreateSession("RESET");
  auto header = std::make_unique<TSessionRecord>(record);
  record.SamplePrepared = true;
  record.CurrentMeasurement = 4;
  record.AnalysisSaved[4] = true;
  record.SampleWeight = 12.5f;
  record.DecayCounts[4][2000] = 99;
  record.DelayLines[3] = true;
  record.LampOn = true;
  record.AnaLifetime[4] = 3.8f;
  record.AnaResiduals[4][10] = 2.0f;
  record.LastDecayHigh = 3000;
  // ResetSession leaves padding alone, so the expected header gets the same byte below.
  record.Padding7381[0] = 0xAB;  // padding is left as it stands

  ResetSession(record);
  ASSERT_TRUE(SaveSession(WorkingSessionFolder, record));
  auto loaded = std::make_unique<TSessionRecord>();
  ASSERT_TRUE(LoadSession(WorkingSessionFolder, *loaded, "RESET", InstalledCatalogueLimits()));
  // Only the header fields of the copy taken at creation should match; everything else has been
  // cleared back to it.
  header->Padding7381[0] = 0xAB;
  EXPECT_TRUE(SameBytes(*loaded, *header));
}

}  // namespace
