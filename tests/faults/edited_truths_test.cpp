// A student edits the true values in her own session file, where anyone who can write the
// sessions folder can: the class is marked by the class key in the supervisor's folder, and
// every difference is flagged by field in marks.csv and marks.html. A session the key lacks is
// flagged too; without a key the marks say that the true values came from the files.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/classwork/class_creation.h"
#include "model/classwork/class_marks_files.h"
#include "model/classwork/rubric.h"
#include "model/classwork/truth_check.h"
#include "session/session_file.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

// The last cell of the CSV line that starts with the text (the flags of a student's row, which
// hold no comma here).
std::string LastCellOf(const std::string& csv, const std::string& start) {
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start)) return line.substr(line.rfind(',') + 1);
  return "<no such line>";
}

// EVE and ANN made from a roster, EVE with an activation energy of 5.83 kJ/mol; then EVE's file
// edited to 7.77 and a minimum temperature of 25, and a session ZOE put beside them by hand.
class EditedTruths : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream("roster.csv") << "reference,password,name,system,activation_energy_kj_mol\n"
                                   "EVE,pw,Eve,1,5.83\nANN,pw,Ann,1,\n";
    ClassRequest request;
    request.SessionFolder = "Sessions";
    request.RosterPath = "roster.csv";
    ASSERT_TRUE(CreateClass(request, [](int, int) {}).Complete());
    auto eve = std::make_unique<TSessionRecord>();
    ASSERT_TRUE(IsOneRecord(ReadSessionRecord("Sessions/EVE.qlx", *eve)));
    eve->ActivationEnergy = 7.77f;
    eve->MinTemperature = 25.0f;
    std::ofstream("Sessions/EVE.qlx", std::ios::binary)
        .write(reinterpret_cast<const char*>(eve.get()), sizeof(TSessionRecord));
    const auto zoe = CreatedRecord("ZOE");
    std::ofstream("Sessions/ZOE.qlx", std::ios::binary)
        .write(reinterpret_cast<const char*>(zoe.get()), sizeof(TSessionRecord));
  }

  ScratchFolder scratch_;
};

}  // namespace

TEST_F(EditedTruths, AreFlaggedByFieldAndMarkedByTheKey) {
  MarkingKey key = SettleMarkingKey("class-key.csv");
  ASSERT_EQ(key.Problem, "");
  ASSERT_TRUE(key.Key);
  const MarkingOutcome outcome = MarkClassFolder(
      "Sessions", ".", Rubric{}, MarkingRequest{.GlobalFit = false, .Key = std::move(key.Key)});
  ASSERT_EQ(outcome.Problem, "");

  const std::string minimum =
      "EVE.qlx: the minimum temperature in the file (25) differs from the class key (20)";
  const std::string energy =
      "EVE.qlx: the activation energy in the file (7.77) differs from the class key (5.83)";
  const std::string csv = FileText("marks.csv");
  EXPECT_EQ(LastCellOf(csv, "EVE,Eve,"), minimum + "; " + energy);
  EXPECT_EQ(LastCellOf(csv, "ANN,Ann,"), "");
  EXPECT_EQ(LastCellOf(csv, "ZOE,"),
            "ZOE.qlx: not in the class key: the true values were taken "
            "from the file");
  // Marked by the key's activation energy, not the file's.
  const std::string eveRow =
      csv.substr(csv.find("\nEVE,Eve,"), csv.find("\nZOE,") - csv.find("\nEVE,Eve,"));
  EXPECT_NE(eveRow.find(",5.830,"), std::string::npos) << eveRow;
  EXPECT_EQ(eveRow.find(",7.770,"), std::string::npos) << eveRow;
  ASSERT_EQ(outcome.Marks.Students[1].Reference, "EVE");
  EXPECT_FLOAT_EQ(outcome.Marks.Students[1].TrueActivationEnergy, 5.83f);
  EXPECT_FLOAT_EQ(outcome.Marks.Students[1].MinTemperatureC, 20.0f);

  const std::string html = FileText("marks.html");
  for (const std::string& flag : {minimum, energy})
    EXPECT_NE(html.find("<li>" + flag + "</li>"), std::string::npos) << flag;
}

TEST_F(EditedTruths, WithoutAKeyTheMarksSayWhereTheTruthsCameFrom) {
  const MarkingOutcome outcome = MarkClassFolder("Sessions", ".", Rubric{});
  ASSERT_EQ(outcome.Problem, "");
  EXPECT_EQ(LastCellOf(FileText("marks.csv"), "EVE,Eve,"),
            "true values taken from the session file (no class key)");
  EXPECT_NE(FileText("marks.html").find(TruthsFromFilesNote), std::string::npos);
  EXPECT_FLOAT_EQ(outcome.Marks.Students[1].TrueActivationEnergy, 7.77f);
}
