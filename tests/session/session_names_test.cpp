/*
 * Tests how session files are named and found. SessionPath writes a Latin-1 session reference as
 * UTF-8 unless the old Latin-1 form is asked for, and NamesSession matches a file stem to a
 * reference in either form. FoundSessionPath keeps pointing at old-named files only while no UTF-8
 * session file exists. MoveToUtf8Names renames old files without writing over a UTF-8 file of the
 * same kind, and MoveFilesTogether reverses its earlier moves when a later one fails. Each fixture
 * test writes its files with Write before calling the functions under test.
 */
#include "session/session_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/file_moves.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// "MÜLLER" as the record keeps it (Latin-1, Ü is byte 0xDC) and as UTF-8 (Ü is 0xC3 0x9C).
const std::string Muller = "M\xDCLLER";
const std::string MullerUtf8 = "M\xC3\x9CLLER";

// Binary mode, so the Latin-1 and UTF-8 bytes of names and texts reach the file unchanged; if the
// file cannot be opened, nothing is written and nothing reports it.
void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SessionNames, AreTheReferenceInUtf8AndOnlyTheOldOnesKeepTheLatin1Bytes) {
  EXPECT_EQ(SessionPath("Sessions", Muller, SessionFileExtension),
            "Sessions/" + MullerUtf8 + ".qlx");
  // The same conversion for another Latin-1 byte: the one byte becomes a two-byte UTF-8 sequence,
  // and the extension is appended as given.
  EXPECT_EQ(SessionPath("S", "\xC9LODIE", NotebookExtension), "S/\xC3\x89LODIE.notebook");
  EXPECT_EQ(SessionPath("S", Muller, TextRecordExtension, NameForm::OldLatin1),
            "S/" + Muller + ".txt");
  // A plain ASCII reference gives the same path in both forms, since ASCII bytes are the same in
  // Latin-1 and UTF-8.
  EXPECT_EQ(SessionPath("S", "ABC", ".qlx", NameForm::OldLatin1), SessionPath("S", "ABC", ".qlx"));

  // A file names the session whose reference its name is, decoded from UTF-8 or in the old form.
  const struct {
    // The file name without its extension, as it stands in the folder.
    std::string stem;
    // The session reference in the record's Latin-1 bytes.
    std::string reference;
    // Whether the stem is expected to name that reference.
    bool names;
  } cases[] = {{MullerUtf8, Muller, true},
               {Muller, Muller, true},
               {"ABC", "ABC", true},
               {"MULLER", Muller, false},
               {MullerUtf8, "MULLER", false},
               {"\xC3\x83\xC2\xA9", "\xC3\xA9", true},  // "Ã©" in Latin-1, named in UTF-8
               {"\xC3\xA9", "\xE9", true}};             // "é"
  // A match needs the exact bytes after decoding, so dropping the accent fails both ways. In the
  // sixth case the stem decodes from UTF-8 to the two Latin-1 bytes 0xC3 0xA9, which are the
  // reference itself, so a reference that looks like UTF-8 is still named by its re-encoded form.
  for (const auto& c : cases) EXPECT_EQ(NamesSession(c.stem, c.reference), c.names) << c.stem;
}

// The paths are relative, under Sessions. Old is the Latin-1 name, Utf8 the converted name, and
// Found whatever FoundSessionPath chooses for the same reference.
class OldNamedSession : public ::testing::Test {
 protected:
  std::string Old(std::string_view extension) const {
    return SessionPath("Sessions", Muller, extension, NameForm::OldLatin1);
  }
  std::string Utf8(std::string_view extension) const {
    return SessionPath("Sessions", Muller, extension);
  }
  std::string Found(std::string_view extension) const {
    return FoundSessionPath("Sessions", Muller, extension);
  }

  ScratchFolder folder;
};

TEST_F(OldNamedSession, IsFoundUnderItsOldNameUntilTheUtf8OneExists) {
  // With no file under either name, the UTF-8 path is given, so a new session is created under it.
  EXPECT_EQ(Found(SessionFileExtension), Utf8(SessionFileExtension));  // none yet: a new one

  Write(Old(SessionFileExtension), "old");
  Write(Old(NotebookExtension), "old");
  EXPECT_EQ(Found(SessionFileExtension), Old(SessionFileExtension));
  EXPECT_EQ(Found(NotebookExtension), Old(NotebookExtension));
  // The lookup follows the session file: a text record that does not exist yet takes the old name
  // while the session file has it.
  EXPECT_EQ(Found(TextRecordExtension), Old(TextRecordExtension));  // stays with its session
  // A text record already under its UTF-8 name, left by a move interrupted part way, is chosen
  // even while the session file still has its old name.
  Write(Utf8(TextRecordExtension), "moved before a crash");
  EXPECT_EQ(Found(TextRecordExtension), Utf8(TextRecordExtension));

  // Both session files: the UTF-8 session wins with all its files, the old ones are passed over.
  Write(Utf8(SessionFileExtension), "new");
  for (const std::string_view extension :
       {SessionFileExtension, NotebookExtension, TextRecordExtension})
    EXPECT_EQ(Found(extension), Utf8(extension)) << extension;
}

// Of the three old files, the two without a UTF-8 twin are moved. The notebook's UTF-8 name is
// already taken, so it is left, and both notebooks keep their contents.
TEST_F(OldNamedSession, MovesAllItsFilesToTheirUtf8NamesAndLeavesAUtf8TwinAlone) {
  Write(Old(SessionFileExtension), "record");
  Write(Old(TextRecordExtension), "text record");
  Write(Old(NotebookExtension), "old lines");
  Write(Utf8(NotebookExtension), "lines kept under the UTF-8 name");
  ASSERT_TRUE(MoveToUtf8Names("Sessions", Muller));
  EXPECT_EQ(FileText(Utf8(SessionFileExtension)), "record");
  EXPECT_EQ(FileText(Utf8(TextRecordExtension)), "text record");
  EXPECT_EQ(FileText(Utf8(NotebookExtension)), "lines kept under the UTF-8 name");
  EXPECT_FALSE(fs::exists(Old(SessionFileExtension)));
  EXPECT_FALSE(fs::exists(Old(TextRecordExtension)));
  EXPECT_EQ(FileText(Old(NotebookExtension)), "old lines");  // never written over

  // Moved once: nothing left to move, nothing touched.
  Write(Old(SessionFileExtension), "a stray old copy");
  // Once the UTF-8 session file exists, a second call moves nothing and still reports success, so
  // a later old copy never replaces the record.
  ASSERT_TRUE(MoveToUtf8Names("Sessions", Muller));
  EXPECT_EQ(FileText(Old(SessionFileExtension)), "a stray old copy");
  EXPECT_EQ(FileText(Utf8(SessionFileExtension)), "record");
}

TEST(MoveFilesTogether, AMoveThatFailsPutsBackTheFilesMovedBeforeIt) {
  const ScratchFolder folder(false);
  Write("a", "A");
  Write("b", "B");
  // The third pair fails because its source does not exist. The two moves already made are
  // reversed: a and b are back, and no destination is left behind.
  EXPECT_FALSE(MoveFilesTogether({{"a", "a2"}, {"b", "b2"}, {"missing", "c2"}}));
  EXPECT_EQ(FileText("a"), "A");
  EXPECT_EQ(FileText("b"), "B");
  for (const char* moved : {"a2", "b2", "c2"}) EXPECT_FALSE(fs::exists(moved)) << moved;

  EXPECT_TRUE(MoveFilesTogether({{"a", "a2"}, {"b", "b2"}}));
  EXPECT_EQ(FileText("a2") + FileText("b2"), "AB");
}

}  // namespace
