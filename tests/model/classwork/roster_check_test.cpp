#include "model/classwork/roster_check.h"
#include "session/session_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

const std::string Header = "reference,password,name\n";

std::vector<std::string> ProblemTexts(const CheckedRoster& checked) {
  std::vector<std::string> texts;
  for (const RosterProblem& problem : checked.Problems) texts.push_back(ProblemText(problem));
  return texts;
}

// A roster and the problems its check lists, in order; none means every row is accepted.
struct ProblemCase {
  const char* rule;
  std::string roster;
  std::vector<std::string> problems;
  bool replace = false;
};

class RosterProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(RosterProblems, AreListedAllAtOnceByLine) {
  const ScratchFolder folder;
  std::ofstream("Sessions/OLD.qlx") << "an earlier session";
  const ProblemCase& c = GetParam();
  const CheckedRoster checked =
      CheckRoster(ReadRoster(c.roster), WorkingSessionFolder, {false, 0, c.replace});
  EXPECT_EQ(ProblemTexts(checked), c.problems);
  if (c.problems.empty()) {
    EXPECT_EQ(checked.Members.size(), ReadRoster(c.roster).Rows.size());
  }
}

const std::string Ok = "A,p,n\n";

INSTANTIATE_TEST_SUITE_P(
    EachRule, RosterProblems,
    testing::Values(
        ProblemCase{"fine", Header + Ok, {}},
        ProblemCase{
            "missing column", "reference,name\nA,n\n", {"line 1: column password is missing"}},
        ProblemCase{"unknown column",
                    "reference,password,name,lifetime\nA,p,n,5\n",
                    {"line 1: unknown column lifetime"}},
        ProblemCase{"column twice",
                    "reference,password,name,name\nA,p,n,m\n",
                    {"line 1: column name appears twice"}},
        ProblemCase{
            "short row", Header + "A,p\nB,p,n\n", {"line 2: 2 cells where the header has 3"}},
        ProblemCase{"no student", Header, {"line 1: no student in the roster"}},
        ProblemCase{"empty file", "", {"line 1: no header row"}},
        ProblemCase{"unclosed quote",
                    Header + "A,p,\"n\nB,p,n\n",
                    {"line 2: a quoted field is not closed"}},
        ProblemCase{"text after quote",
                    Header + "A,p,\"n\"x\n",
                    {"line 2: text after the closing quote of a field"}},
        ProblemCase{"not UTF-8", Header + "A,p,M\xFCller\n", {"line 2: not UTF-8 text"}},
        ProblemCase{"empty reference", Header + ",p,n\n", {"line 2: Invalid filename."}},
        ProblemCase{"separator",
                    Header + "A/B,p,n\n..,p,n\n",
                    {"line 2: Invalid filename.", "line 3: Invalid filename."}},
        ProblemCase{"name outside Latin-1",
                    Header + "A,p,\xE7\x8E\x8B\n",
                    {"line 2: name has a character outside Latin-1 (U+738B)"}},
        ProblemCase{"reference outside Latin-1",
                    Header + "\xE2\x82\xAC,p,n\n",
                    {"line 2: reference has a character outside Latin-1 (U+20AC)"}},
        ProblemCase{"password too long",
                    Header + "A," + std::string(33, 'p') + ",n\n",
                    {"line 2: password is longer than 32 characters"}},
        ProblemCase{"32 Latin-1 characters fit",
                    Header + "A,p," +
                        [] {
                          std::string name;
                          for (int k = 0; k < 32; ++k) name += "\xC3\xA9";  // é, two bytes each
                          return name;
                        }() +
                        "\n",
                    {}},
        ProblemCase{"system",
                    "reference,password,name,system\nA,p,n,3\nB,p,n,x\nC,p,n,2\n",
                    {"line 2: Invalid system.", "line 3: Invalid system."}},
        // The creation screen's table, in its order: only the first refused parameter counts.
        ProblemCase{"each parameter",
                    "reference,password,name,molecular_weight,fluorophore_percent,"
                    "absorption_scaling,quantum_yield,lifetime_ns,min_temperature_c,"
                    "max_temperature_c,activation_energy_kj_mol\n"
                    "A,p,n,49.99,,,,,,,\nB,p,n,,2.01,,,,,,\nC,p,n,,,0.1,,,,,\n"
                    "D,p,n,,,,1.01,,,,\nE,p,n,,,,,50.5,,,\nF,p,n,,,,,,twenty,,\n"
                    "G,p,n,,,,,,30,29.99,\nH,p,n,,,,,,,,10.5\nI,p,n,x,x,,,,,,\n"
                    "J,p,n,50,0.2,0.2,0.1,0.5,-100,-100,1\n",
                    {"line 2: Invalid molecular weight.", "line 3: Invalid percentage.",
                     "line 4: Invalid absorption.", "line 5: Invalid quantum yield.",
                     "line 6: Invalid lifetime.", "line 7: Invalid temperature.",
                     "line 8: Invalid temperature.", "line 9: Invalid activation energy.",
                     "line 10: Invalid molecular weight."}},
        ProblemCase{"trailing blank",
                    "reference,password,name,lifetime_ns\nA,p,n,5 \n",
                    {"line 2: Invalid lifetime."}},
        ProblemCase{"duplicate after capitals",
                    Header + "abc,p,n\nB,p,n\nABC,p,n\n",
                    {"line 4: reference ABC appears twice"}},
        ProblemCase{"existing file",
                    Header + "OLD,p,n\nNEW,p,n\n",
                    {"line 2: session file Sessions/OLD.qlx exists already"}},
        ProblemCase{"existing file replaced", Header + "OLD,p,n\n", {}, true},
        ProblemCase{"contacts",
                    "reference,password,name,email,student_id,section\n"
                    "A,p,n,ann@uni.example,s-1,\"Tue, lab 2\"\nB,p,n,,,\nC,p,n,,s-3,\n",
                    {}},
        ProblemCase{"emails that are none",
                    "reference,password,name,email\nA,p,n,ann.uni.example\nB,p,n,@uni.example\n"
                    "C,p,n,bo@uni\nD,p,n,cy@@uni.example\nE,p,n,d y@uni.example\n"
                    "F,p,n,ed@.example\nG,p,n,fa@uni..example\n",
                    {"line 2: email ann.uni.example does not look like an email address",
                     "line 3: email @uni.example does not look like an email address",
                     "line 4: email bo@uni does not look like an email address",
                     "line 5: email cy@@uni.example does not look like an email address",
                     "line 6: email d y@uni.example does not look like an email address",
                     "line 7: email ed@.example does not look like an email address",
                     "line 8: email fa@uni..example does not look like an email address"}},
        ProblemCase{
            "contacts twice",
            "reference,password,name,email,student_id,section\n"
            "A,p,n,ann@uni.example,s-1,x\nB,p,n,ann@uni.example,s-2,x\n"
            "C,p,n,,s-1,\"tab\there\"\n",
            {"line 3: email ann@uni.example appears twice",
             "line 4: section has a control character", "line 4: student_id s-1 appears twice"}},
        ProblemCase{
            "all rows, all problems",
            Header + "A,p,n\n,p,n\nB,p,\xE4\xB8\x80\nA,p,n\n",
            {"line 3: Invalid filename.", "line 4: name has a character outside Latin-1 (U+4E00)",
             "line 5: reference A appears twice"}}),
    [](const testing::TestParamInfo<ProblemCase>& param) {
      std::string name = param.param.rule;
      for (char& character : name)
        if (!std::isalnum(static_cast<unsigned char>(character))) character = '_';
      return name;
    });

// What an accepted row becomes: the entries the supervisor would have typed into the screen.
TEST(RosterReading, CellsBecomeTheScreensEntries) {
  const ScratchFolder folder;
  const std::string roster =
      "\xEF\xBB\xBF"  // byte-order mark
      "name,reference,password,system,lifetime_ns\r\n"
      "\"M\xC3\xBCller, J\xC3\xB6rg\",r\xC3\xA9\xC3\x9F"
      "1,\"p\"\"w\",2,\r\n"
      "\r\n"  // an empty line is skipped, its number still counted
      "\"Two\nlines\",B,,,7.5\n"
      "Last,C,p,1,  8";  // no line end at the end
  const CheckedRoster checked = CheckRoster(ReadRoster(roster), WorkingSessionFolder, {});
  ASSERT_TRUE(checked.Problems.empty()) << ProblemText(checked.Problems.front());
  ASSERT_EQ(checked.Members.size(), 3u);

  const ClassMember& first = checked.Members[0];
  EXPECT_EQ(first.Line, 2);
  EXPECT_EQ(first.Entries.Reference,
            "R\xC9\xDF"
            "1");  // in capitals, ß has none
  EXPECT_EQ(first.Entries.Password, "p\"w");
  EXPECT_EQ(first.Entries.StudentNames, "M\xFCller, J\xF6rg");  // Latin-1
  EXPECT_EQ(first.Entries.SystemNumber, 2);
  EXPECT_EQ(first.Entries.Parameters[1], "152.19");  // system 2's defaults as the screen shows
  EXPECT_EQ(first.Entries.Parameters[5], " 17.10");

  const ClassMember& second = checked.Members[1];
  EXPECT_EQ(second.Line, 4);
  EXPECT_EQ(second.Entries.StudentNames, "Two\nlines");
  EXPECT_EQ(second.Entries.SystemNumber, 1);
  EXPECT_EQ(second.Entries.Parameters[1], "276.33");
  EXPECT_EQ(second.Entries.Parameters[5], "7.5");  // as written

  EXPECT_EQ(checked.Members[2].Line, 6);
  EXPECT_EQ(checked.Members[2].Entries.Parameters[5], "  8");
}

}  // namespace
