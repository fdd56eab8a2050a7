#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "harness/recorded_class.h"
#include "model/classwork/class_creation.h"
#include "model/classwork/class_marking.h"
#include "model/control/login.h"
#include "model/lab/lab_session.h"
#include "model/results/notebook_reading.h"
#include "model/results/session_results.h"
#include "session/session_folder.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int Measurements = 3;

std::set<std::string> SessionFolderNames() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator("Sessions"))
    names.insert(entry.path().filename().string());
  return names;
}

// A class whose references and names hold letters beyond ASCII, from the roster (UTF-8) through
// a student's login and work (the record keeps Latin-1) to the marks (UTF-8 again).
TEST(AccentedClass, IsCreatedUnderUtf8NamesLoggedInToAndMarkedWithTemperaturesAndEnergy) {
  const ScratchFolder folder;
  std::ofstream("roster.csv", std::ios::binary)
      << "reference,password,name\n"
         "m\xC3\xBCller,secret,J\xC3\xB6rg M\xC3\xBCller\n"
         "\xC3\xA9lodie,secret,\xC3\x89lodie Dupr\xC3\xA9\n";
  ClassRequest request;
  request.SessionFolder = WorkingSessionFolder;
  request.RosterPath = "roster.csv";
  request.TextRecords = true;
  ASSERT_TRUE(CreateClass(request, {}).Complete());
  EXPECT_EQ(SessionFolderNames(),
            (std::set<std::string>{"M\xC3\x9CLLER.qlx", "M\xC3\x9CLLER.txt", "\xC3\x89LODIE.qlx",
                                   "\xC3\x89LODIE.txt"}));

  // The login field gives the reference in Latin-1 capitals.
  LabSession lab(WorkingSessionFolder);
  const SessionLoader load = [&lab](TSessionRecord&, std::string_view reference) {
    lab.LoadSession(reference);
  };
  ASSERT_TRUE(EnterReference(lab.Session, "M\xDCLLER", load).Passed);
  ASSERT_TRUE(EnterPassword(lab.Session, "secret").Passed);
  EXPECT_EQ(lab.Session.StudentNames.Text(), "J\xF6rg M\xFCller");

  // The student's work at 20, 40 and 60 °C, each step saved with its notebook line.
  const RecordedSession worked = RecordSession("M\xDCLLER", "J\xF6rg M\xFCller", Measurements);
  lab.Session = *worked.Record;
  std::istringstream lines(worked.Notebook);
  for (std::string line; std::getline(lines, line);) {
    const CommitOutcome outcome = lab.Commit(NotebookEntry::parse(line));
    ASSERT_FALSE(outcome.RecordFailed || outcome.NotebookFailed) << line;
  }
  EXPECT_TRUE(SessionFolderNames().contains("M\xC3\x9CLLER.notebook"));

  const ClassMarks marks = MarkClass("Sessions");
  EXPECT_TRUE(marks.Unreadable.empty());
  ASSERT_EQ(marks.Students.size(), 2u);
  const StudentMarks& muller = marks.Students[0];  // "M" sorts before the lead byte of "É"
  EXPECT_EQ(muller.Reference, "M\xC3\x9CLLER");
  EXPECT_EQ(muller.Name, "J\xC3\xB6rg M\xC3\xBCller");
  ASSERT_EQ(muller.Measurements.size(), std::size_t{Measurements});
  const double temperatures[] = {20.0, 40.0, 60.0};
  for (int m = 0; m < Measurements; ++m)
    EXPECT_EQ(muller.Measurements[m].TemperatureC, temperatures[m]) << m + 1;
  // The energy the results screen fits from the session and its notebook, read as it reads them.
  const SessionResults shown =
      ComputeResults(lab.Session, ReadNotebook(lab.Folder(), lab.Session.SessionReference.Text()));
  ASSERT_TRUE(shown.Fit.Fitted) << shown.Fit.Missing;
  EXPECT_EQ(muller.Fit.ActivationEnergy, shown.Fit.ActivationEnergy);
  EXPECT_EQ(marks.Students[1].Reference, "\xC3\x89LODIE");
  EXPECT_EQ(marks.Students[1].Name, "\xC3\x89lodie Dupr\xC3\xA9");
}

}  // namespace
