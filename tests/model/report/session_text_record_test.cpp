/*
 * Checks the plain-text session record: its exact text for the defaults below, the file name built
 * from a reference, and writing that file under the Sessions folder. The write tests first create
 * a ScratchFolder, then look for the result under folder.Path() after passing
 * WorkingSessionFolder, so the scratch folder must stand in as the working session folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/report/session_text_record.h"
#include "session/session_folder.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"
#include "support/system1_text_record.h"

namespace {

// The entries whose text must equal System1TextRecord exactly; the other tests start from a copy
// and change one field.
SessionTextRecordEntries System1Defaults() {
  return {"ABC",
          "secret",
          "A. Student",
          "AMMA/PMMA in Toluene",
          {{"276.33", "  1.00", "  1.00", "  1.00", "  5.77", " 20.00", " 60.00", "  6.21"}}};
}

}  // namespace

TEST(SessionTextRecord, SixteenLinesWithLabelsPaddedTo37) {
  EXPECT_EQ(SessionTextRecordText(System1Defaults()), System1TextRecord);
}

TEST(SessionTextRecord, IsNamedByTheWholeReference) {
  const std::string forty(40, 'R');
  EXPECT_EQ(SessionTextRecordFileName(WorkingSessionFolder, forty), "Sessions/" + forty + ".txt");
  // Each of these references, from empty through the dot names and both separators, must give no
  // name at all, so no reference can name a file outside Sessions.
  for (const char* refused : {"", ".", "..", "A/B", "A\\B", "A\x01"})
    EXPECT_FALSE(SessionTextRecordFileName(WorkingSessionFolder, refused).has_value()) << refused;
}

TEST(SessionTextRecord, WritesOrReplacesTheFileInTheSessionsFolder) {
  ScratchFolder folder;
  SessionTextRecordEntries entries = System1Defaults();
  entries.Reference = std::string(40, 'R');
  entries.StudentNames = "A much longer list of student names than the next one";
  // The longer record goes first so that the check below fails if replacing it leaves the old tail
  // in the file.
  ASSERT_TRUE(WriteSessionTextRecord(WorkingSessionFolder, entries));
  entries.StudentNames = "B";
  ASSERT_TRUE(WriteSessionTextRecord(WorkingSessionFolder,
                                     entries));  // a shorter record leaves nothing behind
  const std::filesystem::path written = folder.Path() / "Sessions" / (entries.Reference + ".txt");
  EXPECT_EQ(FileText(written), SessionTextRecordText(entries));
  // It holds the password and the true values: readable by its owner only.
  EXPECT_EQ(std::filesystem::status(written).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(SessionTextRecord, ReportsAFileThatCannotBeWritten) {
  // With no Sessions folder to write into, the write must return false.
  ScratchFolder folder(/*withSessionsFolder=*/false);
  EXPECT_FALSE(WriteSessionTextRecord(WorkingSessionFolder, System1Defaults()));
}

TEST(SessionTextRecord, NeverWritesOutsideTheSessionsFolder) {
  ScratchFolder folder;
  SessionTextRecordEntries unsafe = System1Defaults();
  unsafe.Reference = "../ABC";
  EXPECT_FALSE(WriteSessionTextRecord(WorkingSessionFolder, unsafe));
  // ../ABC would land beside Sessions, so the check confirms that nothing appeared there.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ABC.txt"));
}
