/*
 * Tests two rules about the sessions folder. LiesInFolder must tell whether a path lies in a
 * folder however either is spelt, whether through dot segments, a link or folders not yet made.
 * ChooseMarksPlace picks the folder for the marks from the --key and --out options or from where a
 * class key is found, and warns when the key or the marks would sit where students can read them.
 * The fixture gives every test a link to Sessions, a folder whose name only begins like it, and a
 * supervisor folder.
 */
#include "model/classwork/answer_places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Sessions/ with a link to it, a folder whose name only begins like it, and the supervisor's own.
class AnswerPlaces : public testing::Test {
 protected:
  // The member scratch folder is built before SetUp runs, so the Sessions folder the link names
  // already exists here.
  void SetUp() override {
    // The target is resolved from the link's own folder, so shared/key.csv names Sessions/key.csv.
    fs::create_directory_symlink("Sessions", "shared");
    fs::create_directory("Sessions2");
    fs::create_directory("supervisor");
  }
  ScratchFolder scratch_;
};

TEST_F(AnswerPlaces, APathLiesInTheSessionsFolderHoweverItIsSpelt) {
  const struct {
    const char* path;
    bool inside;
  } cases[] = {
      {"Sessions", true},
      {"Sessions/", true},
      {"Sessions/key.csv", true},
      {"./Sessions/../Sessions/key.csv", true},
      {"shared/key.csv", true},               // through a link
      {"Sessions/new/deeper/key.csv", true},  // not made yet
      {"Sessions2/key.csv", false},           // a name that only begins alike
      {"supervisor/../key.csv", false},
      {"key.csv", false},
  };
  // Each path is tested against the folder spelt relative and spelt absolute. A plain prefix test
  // on the text would count Sessions2/key.csv inside, and supervisor/../key.csv only comes to
  // key.csv once the dot segment is removed.
  for (const auto& c : cases) {
    EXPECT_EQ(LiesInFolder(c.path, "Sessions"), c.inside) << c.path;
    EXPECT_EQ(LiesInFolder(c.path, (scratch_.Path() / "Sessions").string()), c.inside) << c.path;
  }
}

TEST_F(AnswerPlaces, TheMarksGoBesideTheKeyAndAnswersInTheSessionsFolderAreWarnedOf) {
  const std::string keyWarning =
      "Warning: the class key Sessions/class-key.csv is in the sessions folder Sessions, where "
      "students can read it. Keep it in a folder of your own.";
  const std::string marksWarning =
      "Warning: the marks go into the sessions folder Sessions, where students can read them. "
      "Write them to a folder of your own.";
  const struct {
    const char* name;
    const char* keyAt;  // where a class key is, besides supervisor/class-key.csv
    const char* key;    // --key
    const char* out;    // --out
    const char* folder;
    std::vector<std::string> warnings;
  } cases[] = {
      {"the key in the working folder", "class-key.csv", "", "", ".", {}},
      {"the key given", "", "supervisor/class-key.csv", "", "supervisor", {}},
      {"the output given", "class-key.csv", "", "supervisor", "supervisor", {}},
      {"an older class", "Sessions/class-key.csv", "", "", "Sessions", {keyWarning, marksWarning}},
      {"an older class, marks elsewhere",
       "Sessions/class-key.csv",
       "",
       "supervisor",
       "supervisor",
       {keyWarning}},
      {"the key given in the sessions folder",
       "",
       "Sessions/class-key.csv",
       "supervisor",
       "supervisor",
       {keyWarning}},
      {"the output in the sessions folder",
       "class-key.csv",
       "",
       "Sessions",
       "Sessions",
       {marksWarning}},
      {"no key anywhere", "", "", "", ".", {}},
  };
  // This key exists for every case. It counts only where --key names it: in "no key anywhere"
  // nothing points to it, so the folder stays ".".
  std::ofstream("supervisor/class-key.csv") << "key";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case's own key is written just before the choice and removed after it, so no case finds
    // another's key; "an older class" sees only Sessions/class-key.csv and so gets the Sessions
    // folder with both warnings.
    if (*c.keyAt != '\0') std::ofstream(c.keyAt) << "key";
    const MarksPlace place = ChooseMarksPlace("Sessions", c.key, c.out);
    EXPECT_EQ(place.Folder, c.folder);
    EXPECT_EQ(place.Warnings, c.warnings);
    if (*c.keyAt != '\0') fs::remove(c.keyAt);
  }
}

}  // namespace
