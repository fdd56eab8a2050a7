#include "session/drafts.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/this_computer.h"

namespace {

TEST(Drafts, ADraftIsKnownByItsTargetsNameAndTheDraftEndingAlone) {
  const struct {
    const char* name;
    bool draft;
  } cases[] = {
      {"ROAD.qlx.part", true},  // earlier versions: .part, .part1 ... .part99
      {"ROAD.qlx.part1", true},
      {"ROAD.qlx.part99", true},
      {"ROAD.qlx.part-LAB07-4242-9f3a0c1e", true},
      {"ROAD.qlx.part-lab-07_chem-1-00000000", true},
      {"ROAD.qlx", false},
      {"ROAD.notebook", false},
      {"ROAD.qlx.part0", false},
      {"ROAD.qlx.part100", false},
      {"ROAD.qlx.partial", false},
      {"ROAD.qlx.part.txt", false},
      {"ROAD.qlx.part-LAB07-4242", false},
      {"ROAD.qlx.part-LAB07-4242-9F3A0C1E", false},
      {"ROAD.qlx.part-LAB07-4242-9f3a0c1e.bak", false},
      {"OTHER.qlx.part", false},
      {"XROAD.qlx.part", false},
      {"notes.part.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDraftOf("ROAD.qlx", c.name), c.draft) << c.name;
}

TEST(Drafts, NewDraftsNameTheirProcessAndNeverRepeat) {
  const std::string first = NewDraftPath("Sessions/ROAD.qlx");
  const std::string second = NewDraftPath("Sessions/ROAD.qlx");
  EXPECT_NE(first, second);
  for (const std::string& draft : {first, second}) {
    ASSERT_EQ(draft.rfind("Sessions/", 0), 0u) << draft;
    EXPECT_TRUE(IsDraftOf("ROAD.qlx", draft.substr(9))) << draft;
    EXPECT_NE(draft.find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << draft;
  }
}

// A young draft is cleared only when it names this computer, this boot and a process that has
// ended: a program killed before its rename. One of a live program, of another computer (whose
// processes cannot be asked about), or of an earlier boot or a clone whose host name begins as
// this one's, stays until it is ten minutes old.
TEST(Drafts, AYoungDraftIsClearedOnlyWhenItsProgramHereHasEnded) {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  // "ROAD.qlx.part-<this computer>-<this process>-<tag>", its process swapped for another.
  const std::string own = NewDraftPath("ROAD.qlx").substr(std::string("ROAD.qlx").size());
  const std::string live = "-" + std::to_string(::getpid()) + "-";
  std::string ofEnded = own;
  ofEnded.replace(own.find(live), live.size(), "-" + std::to_string(ended) + "-");

  char scratch[] = "/tmp/drafts-test-XXXXXX";
  ASSERT_NE(::mkdtemp(scratch), nullptr);
  const std::string folder = scratch;
  const auto inFolder = [&folder](const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
  };
  const std::string& tag = ThisBootTag();
  const std::string alike = tag.substr(0, tag.rfind('_')) + "_0123456789abcdef";
  ASSERT_NE(alike, tag);
  const std::vector<std::string> drafts = {
      "ROAD.qlx" + ofEnded, "ROAD.qlx" + own,
      "ROAD.qlx.part-ELSEWHERE-" + std::to_string(ended) + "-0badcafe", "OTHER.qlx" + ofEnded,
      "ROAD.qlx.part-" + alike + "-" + std::to_string(ended) + "-0badcafe"};
  for (const std::string& name : drafts) std::ofstream(inFolder(name)) << "draft";
  const std::string fresh = inFolder("ROAD.qlx.part-fresh");
  std::ofstream(fresh) << "now";

  std::vector<std::string> removed;
  ClearStaleDrafts(folder, "ROAD.qlx", fresh, [&removed](const char* path) {
    removed.emplace_back(path);
    return ::unlink(path);
  });
  EXPECT_EQ(removed, std::vector<std::string>{inFolder(drafts[0])});
  for (const std::string& name : drafts) ::unlink(inFolder(name).c_str());
  ::unlink(fresh.c_str());
  ::rmdir(scratch);
}

}  // namespace
