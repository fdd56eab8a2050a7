/*
 * Checks the two login steps. EnterReference lets a SessionLoader fill the record for the typed
 * reference and passes only if the record then holds exactly that reference. EnterPassword
 * compares the typed text with the record's stored password. Each failure gives both a message for
 * the screen and a note.
 */
#include "model/control/login.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "session/session_record.h"

namespace {

// A fresh record per case keeps one case's load from leaking into the next.
std::unique_ptr<TSessionRecord> ZeroRecord() {
  return std::make_unique<TSessionRecord>();  // value-initialised: all zero
}

// A loader over one session file, if any: the file's name and the reference stored in it.
SessionLoader OneFile(const std::optional<std::string>& fileReference,
                      const std::string& storedReference) {
  // The loader writes only when the typed reference names the one file, and leaves the record
  // untouched otherwise, as when no file is found.
  return [fileReference, storedReference](TSessionRecord& record, std::string_view reference) {
    if (fileReference && *fileReference == reference) {
      record.SessionReference.Assign(storedReference);
      record.Password.Assign("secret");
    }
  };
}

}  // namespace

TEST(EnterReference, PassesOnlyWhenTheLoadedFileHoldsTheTypedReference) {
  const struct {
    const char* name;
    std::optional<std::string> file;  // the one session file's reference name; none: no file
    std::string stored;               // the reference stored inside it
    std::string earlier;              // left in the record by an earlier load
    std::string typed;
    bool passed;
  } cases[] = {
      {"its own file", "ABC", "ABC", "", "ABC", true},
      {"no such file", "ABC", "ABC", "", "XYZ", false},
      {"no file, an earlier load's reference", std::nullopt, "", "XYZ", "XYZ", false},
      {"the file holds another reference", "XYZ", "ABC", "", "XYZ", false},
      {"empty, no file", std::nullopt, "", "", "", false},
      {"empty, a file .qlx holding an empty reference", "", "", "", "", false},
      {"blanks are characters", " ", " ", "", " ", true},
  };
  // Passing needs both a loaded file and a stored reference equal to the typed one: a reference
  // left by an earlier load fails, and so does a file named XYZ holding ABC. Empty input fails
  // even when a file with an empty reference loads, while a single blank passes.
  for (const auto& c : cases) {
    auto record = ZeroRecord();
    // Set before the loader runs, standing for a stale earlier load.
    record->SessionReference.Assign(c.earlier);
    const LoginStepResult result = EnterReference(*record, c.typed, OneFile(c.file, c.stored));
    EXPECT_EQ(result.Passed, c.passed) << c.name;
    EXPECT_EQ(result.Message, c.passed ? "" : "Invalid session.") << c.name;
    EXPECT_EQ(result.Note, c.passed ? "" : "Invalid session reference") << c.name;
  }
}

TEST(EnterReference, APassedReferenceLeavesTheLoadedSession) {
  auto record = ZeroRecord();
  ASSERT_TRUE(EnterReference(*record, "ABC", OneFile("ABC", "ABC")).Passed);
  // After a pass the record keeps what the loader wrote, including the password the next step
  // compares.
  EXPECT_EQ(record->SessionReference.Text(), "ABC");
  EXPECT_EQ(record->Password.Text(), "secret");
}

TEST(EnterPassword, ComparesExactlyWithTheStoredPassword) {
  const struct {
    const char* stored;
    const char* typed;
    bool passed;
  } cases[] = {
      {"secret", "secret", true}, {"secret", "SECRET", false},
      {"secret", "", false},      {"", "", true},
      {"", " ", false},           {"secret", "secret ", false},
      {"a b", "a b", true},
  };
  for (const auto& c : cases) {
    auto record = ZeroRecord();
    record->Password.Assign(c.stored);
    const LoginStepResult result = EnterPassword(*record, c.typed);
    EXPECT_EQ(result.Passed, c.passed) << c.stored << " / " << c.typed;
    // A note is given on both outcomes, a message only on failure.
    EXPECT_EQ(result.Note, c.passed ? "Password test passed" : "Password test failed");
    EXPECT_EQ(result.Message, c.passed ? "" : "Invalid password.");
  }
}
