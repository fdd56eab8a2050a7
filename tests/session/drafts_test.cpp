#include "session/drafts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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

}  // namespace
