/*
 * Checks how the sessions folder is chosen, prepared and settled at start. ChooseSessionFolder is
 * a pure rule over SessionFolderSources: the option, then the variable, then ./Sessions unless
 * home is preferred, then a folder under home, with %u filled from the login. It also says whether
 * the folder may be created. PrepareSessionFolder checks or creates the choice and returns "" when
 * it is ready, or a message naming the folder and the two ways of setting it. SettleSessionFolder
 * applies both to the real process environment, which the last test sets through ScopedVariable.
 */
#include "model/control/session_folder_rule.h"

#include <gtest/gtest.h>

#include <cstdlib>  // setenv, unsetenv (POSIX)
#include <filesystem>
#include <fstream>
#include <optional>

#include "session/session_folder.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

// Each source lists option, variable, home preference, whether ./Sessions exists, home path,
// folder use and login. Only the folder under home may be created. With no home, ./Sessions is
// used even when home is preferred. With FolderUse::Class the folder is the one above the part
// holding %u, so "Sessions/%u-lab" gives "Sessions". An empty login leaves %u in place.
TEST(ChooseSessionFolder, OptionThenVariableThenWorkingFolderThenHome) {
  const struct {
    const char* what;
    SessionFolderSources sources;
    std::string folder;
    bool create;
  } cases[] = {
      {"terminal in a folder with Sessions/, as before",
       {"", "", false, true, "/home/ann", FolderUse::Own, "ann"},
       "Sessions",
       false},
      {"menu start (--home) ignores ./Sessions",
       {"", "", true, true, "/home/ann", FolderUse::Own, "ann"},
       "/home/ann/Vostrelin/Sessions",
       true},
      {"no ./Sessions: the home folder",
       {"", "", false, false, "/home/ann", FolderUse::Own, "ann"},
       "/home/ann/Vostrelin/Sessions",
       true},
      {"the variable before ./Sessions and --home",
       {"", "/lab/shared", true, true, "/home/ann", FolderUse::Own, "ann"},
       "/lab/shared",
       false},
      {"the option before the variable",
       {"class", "/lab/shared", true, true, "/home/ann", FolderUse::Own, "ann"},
       "class",
       false},
      {"no home: ./Sessions, which must exist",
       {"", "", true, false, "", FolderUse::Own, "ann"},
       "Sessions",
       false},
      {"%u in the option: the student's own folder",
       {"/srv/lab/Sessions/%u", "", false, true, "/home/ann", FolderUse::Own, "ann"},
       "/srv/lab/Sessions/ann",
       false},
      {"%u in the variable: the supervisor's class is the folder above",
       {"", "/srv/lab/Sessions/%u", false, true, "/home/ann", FolderUse::Class, "ann"},
       "/srv/lab/Sessions",
       false},
      {"%u within a part: the class is the folder above that part",
       {"Sessions/%u-lab", "", false, true, "/home/ann", FolderUse::Class, "ann"},
       "Sessions",
       false},
      {"%u twice, put in at both places",
       {"/srv/%u/Sessions-%u", "", false, true, "/home/ann", FolderUse::Own, "ann"},
       "/srv/ann/Sessions-ann",
       false},
      {"without a login: %u stays, to be told missing",
       {"/srv/%u", "", false, true, "/home/ann", FolderUse::Own, ""},
       "/srv/%u",
       false},
  };
  for (const auto& c : cases) {
    const SessionFolderChoice choice = ChooseSessionFolder(c.sources);
    EXPECT_EQ(choice.Folder, c.folder) << c.what;
    EXPECT_EQ(choice.Create, c.create) << c.what;
  }
}

TEST(PrepareSessionFolder, ReadyFoldersPassAndUnusableOnesAreNamedInTheMessage) {
  // The scratch folder gets a ./Sessions, and "a-file" is a plain file for the cases that need a
  // non-folder.
  const ScratchFolder scratch(/*withSessionsFolder=*/true);
  std::ofstream("a-file").put('x');
  const struct {
    const char* what;
    SessionFolderChoice choice;
    std::string messageStart;  // empty: ready
  } cases[] = {
      {"existing folder", {"Sessions", false}, ""},
      {"home folder made on first start, parents too", {"home/Vostrelin/Sessions", true}, ""},
      {"named but missing: not created",
       {"shared/Sessions", false},
       "The sessions folder shared/Sessions does not exist."},
      {"cannot be created under a file",
       {"a-file/Sessions", true},
       "The sessions folder a-file/Sessions could not be created."},
      {"a file, not a folder", {"a-file", false}, "a-file is not a folder."},
      // Nobody, root included, creates files in /proc.
      {"unwritable folder",
       {"/proc", false},
       "No file can be created in the sessions folder /proc."},
  };
  for (const auto& c : cases) {
    const std::string message = PrepareSessionFolder(c.choice);
    if (c.messageStart.empty()) {
      EXPECT_EQ(message, "") << c.what;
      EXPECT_TRUE(fs::is_directory(c.choice.Folder)) << c.what;
      // Any file written to check writing must be removed again, so a ready folder stays empty.
      EXPECT_TRUE(fs::is_empty(c.choice.Folder)) << c.what << ": the write check leaves nothing";
    } else {
      EXPECT_EQ(message.substr(0, c.messageStart.size()), c.messageStart) << c.what;
      // Every failure message points at both ways of naming another folder.
      EXPECT_NE(message.find("--sessions DIR or VOSTRELIN_SESSIONS"), std::string::npos) << c.what;
    }
  }
  // The folder named but missing was reported, not created.
  EXPECT_FALSE(fs::exists("shared"));
  // Marking only reads: a folder that takes no file is fine, anything else is checked as before.
  EXPECT_EQ(PrepareSessionFolder({"/proc", false}, FolderAccess::Reading), "");
  EXPECT_EQ(PrepareSessionFolder({"a-file", false}, FolderAccess::Reading).substr(0, 23),
            "a-file is not a folder.");
}

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedVariable {
 public:
  // getenv's result is copied into a string because the later setenv may invalidate the pointer.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // nullopt clears the variable; otherwise it is overwritten, the 1 allowing replacement of an
    // existing value.
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  // Restores the old value, or removes the variable if it had none.
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; here every name is a literal.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

// The program's start: what the process finds decides the folder every session file uses.
TEST(SettleSessionFolder, ReadsTheVariableTheWorkingDirectoryAndHome) {
  const struct {
    const char* what;
    bool workingSessions;
    std::optional<std::string> variable;
    bool preferHome;
    std::string folder;  // under the scratch folder, or as given
  } cases[] = {
      {"./Sessions, as before", true, std::nullopt, false, "Sessions"},
      {"home folder created", false, std::nullopt, false, "home/Vostrelin/Sessions"},
      {"menu start", true, std::nullopt, true, "home/Vostrelin/Sessions"},
      {"variable", true, "Sessions", true, "Sessions"},
  };
  for (const auto& c : cases) {
    const ScratchFolder scratch(c.workingSessions);
    // HOME points inside the scratch folder, so the home branch creates folders there rather than
    // in the real home.
    const ScopedVariable home("HOME", (scratch.Path() / "home").string());
    const ScopedVariable variable("VOSTRELIN_SESSIONS", c.variable);
    // An empty option leaves the variable, the working directory and home to decide.
    const SettledSessionFolder settled = SettleSessionFolder("", c.preferHome);
    EXPECT_EQ(settled.Problem, "") << c.what;
    // "Sessions" stays relative, both for ./Sessions and for the variable case, which names it
    // relative to the scratch working directory.
    const fs::path expected =
        c.folder == "Sessions" ? fs::path("Sessions") : scratch.Path() / c.folder;
    EXPECT_EQ(fs::path(settled.Folder), expected) << c.what;
    EXPECT_TRUE(fs::is_directory(settled.Folder)) << c.what;
  }
}
