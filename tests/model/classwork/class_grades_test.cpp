// Points by a rubric, and the grade files for the learning platforms, checked against the rubric
// applied by hand to sessions whose facts the test sets itself.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "harness/recorded_class.h"
#include "model/classwork/class_key.h"
#include "model/classwork/class_marking.h"
#include "model/classwork/grade_exports.h"
#include "model/classwork/marks_text.h"
#include "model/classwork/rubric_scoring.h"
#include "model/notebook/notebook_schema.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int Measurements = 4;
constexpr double MolarGas = 0.008314472;  // kJ/(mol K)

// What a student did, measurement by measurement (0: no such measurement).
struct Work {
  int FarLifetime = 0;        // saved 30 % above the true lifetime: far from any best fit
  int ChiSquaredOutside = 0;  // saved with chi-squared 3
  int PileUp = 0;             // the decay counted again at 0.2 conversions per pulse
  int TemperatureMoved = 0;   // the decay counted again while the temperature moved ±0.5 °C
};

// The true lifetime at measurement m's temperature, worked out independently of the code:
// τ = τ(Tmin) exp((Ea/R)(1/T − 1/Tmin)), T in kelvin as the instrument takes it (°C + 273).
double TrueLifetime(const TSessionRecord& session, int m) {
  const double kelvin = RecordedTemperature(session, m, Measurements) + 273;
  return session.LifetimeAtMinTemp * std::exp(session.ActivationEnergy / MolarGas *
                                              (1 / kelvin - 1 / (session.MinTemperature + 273.0)));
}

// A session worked through the engine, recorded once for every test here.
const RecordedSession& Recorded() {
  static const RecordedSession recorded = RecordSession("ENGINE", "Eva Engine", Measurements);
  return recorded;
}

// A class folder of three students: ANN and BO worked four measurements, ANN with one fault of
// each kind; CY only created. Every analysis saved the true lifetime (the best fit lies within
// 3 % of it) with chi-squared 1, unless the work says otherwise; the notebook records 0.01
// conversions per pulse and a steady temperature.
class GradedClass : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("ANN", Work{3, 4, 1, 2});
    Write("BO", Work{});
    RecordedSession fresh{std::make_unique<TSessionRecord>(*Recorded().Record), ""};
    fresh.Record->SamplePrepared = false;
    for (int m = 1; m <= MeasurementCount; ++m)
      fresh.Record->PromptRecorded[m] = fresh.Record->DecayRecorded[m] =
          fresh.Record->AnalysisSaved[m] = false;
    fresh.Record->StudentNames.Assign("Cy \"The\" Lee, Jr");
    WriteRecordedSession(Folder(), fresh, "CY");
  }

  fs::path Folder() const { return scratch_.Path() / "Sessions"; }

  void Write(const std::string& reference, const Work& work) const {
    RecordedSession session{std::make_unique<TSessionRecord>(*Recorded().Record),
                            Recorded().Notebook};
    TSessionRecord& record = *session.Record;
    record.StudentNames.Assign(reference == "ANN" ? "Ann, A." : "Bo");
    for (int m = 1; m <= Measurements; ++m) {
      record.AnaLifetime[m] =
          static_cast<float>(TrueLifetime(record, m) * (m == work.FarLifetime ? 1.3 : 1.0));
      record.AnaChiSquared[m] = m == work.ChiSquaredOutside ? 3.0f : 1.0f;
    }
    std::istringstream lines(Recorded().Notebook);
    for (std::string line; std::getline(lines, line);) {
      nlohmann::json entry = nlohmann::json::parse(line);
      if (entry[NotebookKey::Event] != NotebookEvent::DecaySaved) continue;
      const int m = entry[NotebookKey::Measurement];
      if (m == work.PileUp) entry[NotebookKey::ConversionsPerPulse] = 0.2;
      if (m == work.TemperatureMoved) {
        entry[NotebookKey::TemperatureMinC] =
            entry[NotebookKey::TemperatureMinC].get<double>() - 0.5;
        entry[NotebookKey::TemperatureMaxC] =
            entry[NotebookKey::TemperatureMaxC].get<double>() + 0.5;
      }
      if (m == work.PileUp || m == work.TemperatureMoved) session.Notebook += entry.dump() + "\n";
    }
    WriteRecordedSession(Folder(), session, reference);
  }

  // A rubric of its own, every rule worth a different amount; five measurements marked.
  static Rubric OwnRubric() {
    Rubric rubric;
    rubric.GradeItem = "Lab 3, \"lifetimes\"";
    rubric.GradeMaximum = 20;
    rubric.MeasurementsMarked = 5;
    rubric.SamplePrepared = 3;
    rubric.MeasurementAnalysed = 2;
    rubric.LifetimeNearBestFit = 1.5;
    rubric.LifetimeTolerancePercent = 5;
    rubric.ChiSquaredInBand = 1;
    rubric.ChiSquaredLow = 0.5;
    rubric.ChiSquaredHigh = 2;
    rubric.TemperatureWaitedFor = 0.5;
    rubric.BelowPileUp = 0.25;
    rubric.ActivationEnergy = 7;
    rubric.ActivationEnergyTolerancePercent = 1000;  // any activation energy found
    return rubric;
  }

  ScratchFolder scratch_;
};

TEST_F(GradedClass, ThePointsAreTheRubricAppliedByHand) {
  ClassMarks marks = MarkClass(Folder());
  ASSERT_EQ(marks.Students.size(), 3u);
  ScoreClass(marks, OwnRubric());
  const StudentScore& ann = *marks.Students[0].Score;
  const StudentScore& bo = *marks.Students[1].Score;
  const StudentScore& cy = *marks.Students[2].Score;

  // Possible: the sample 3, five measurements of 2 + 1.5 + 1 + 0.5 + 0.25, the energy 7.
  const double possible = 3 + 5 * (2 + 1.5 + 1 + 0.5 + 0.25) + 7;
  // Ann: sample, four analyses, three of each measurement rule, the energy.
  const double annPoints = 3 + 4 * 2 + 3 * 1.5 + 3 * 1 + 3 * 0.5 + 3 * 0.25 + 7;
  const double boPoints = 3 + 4 * 2 + 4 * 1.5 + 4 * 1 + 4 * 0.5 + 4 * 0.25 + 7;
  for (const StudentScore* score : {&ann, &bo, &cy}) EXPECT_DOUBLE_EQ(score->Possible, possible);
  EXPECT_DOUBLE_EQ(ann.Points, annPoints);
  EXPECT_DOUBLE_EQ(bo.Points, boPoints);
  EXPECT_DOUBLE_EQ(cy.Points, 0);
  EXPECT_DOUBLE_EQ(ann.Percent, annPoints / possible * 100);
  EXPECT_DOUBLE_EQ(ann.Grade, std::round(annPoints / possible * 20 * 100) / 100);
  EXPECT_DOUBLE_EQ(bo.Grade, std::round(boPoints / possible * 20 * 100) / 100);

  EXPECT_EQ(ann.Feedback,
            "Sample prepared; 4 of 5 measurements analysed; 3 of 4 lifetimes within 5 % of the "
            "best fit; chi-squared outside 0.5..2 in measurement 4; temperature not waited for "
            "in measurement 2; pile-up in measurement 1; activation energy within 1000 % of the "
            "true value.");
  EXPECT_EQ(bo.Feedback,
            "Sample prepared; 4 of 5 measurements analysed; 4 of 4 lifetimes within 5 % of the "
            "best fit; activation energy within 1000 % of the true value.");
  EXPECT_EQ(cy.Feedback,
            "Sample not prepared; 0 of 5 measurements analysed; no activation "
            "energy yet.");
}

// A rule worth no points neither counts nor speaks; fewer measurements marked than done counts
// the first ones only.
TEST_F(GradedClass, ARuleWorthNothingIsLeftOutAndOnlyTheMarkedMeasurementsCount) {
  ClassMarks marks = MarkClass(Folder());
  Rubric rubric = OwnRubric();
  rubric.MeasurementsMarked = 2;
  rubric.SamplePrepared = 0;
  rubric.ActivationEnergy = 0;
  rubric.ChiSquaredInBand = 0;
  const StudentScore ann = ScoreStudent(marks.Students[0], rubric);
  // Measurements 1 and 2: both analysed and near; 1 piled up, 2 moved.
  EXPECT_DOUBLE_EQ(ann.Possible, 2 * (2 + 1.5 + 0.5 + 0.25));
  EXPECT_DOUBLE_EQ(ann.Points, 2 * 2 + 2 * 1.5 + 0.5 + 0.25);
  EXPECT_EQ(ann.Feedback,
            "2 of 2 measurements analysed; 2 of 2 lifetimes within 5 % of the best fit; "
            "temperature not waited for in measurement 2; pile-up in measurement 1.");
}

// Comma-separated text read field by field, quotes honoured; one vector per line.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      rows.back().back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\n') {
      rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

// Ann has an email and an ID, Bo an ID only, Cy neither: Cy is left out of both files.
TEST_F(GradedClass, TheGradeFilesHoldEveryStudentWithAnEmailOrIdOnce) {
  ClassMarks marks = MarkClass(Folder());
  const Rubric rubric = OwnRubric();
  ScoreClass(marks, rubric);
  ClassKeyContacts contacts;
  contacts.ByReference["ANN"] = {"ann@uni.example", "s-001", "Tue, lab 2"};
  contacts.ByReference["BO"] = {"", "s-002", ""};
  contacts.ByReference["CY"] = {"", "", "Tue, lab 2"};
  const std::string ann = DecimalText(marks.Students[0].Score->Grade, 2);
  const std::string bo = DecimalText(marks.Students[1].Score->Grade, 2);

  const auto moodle = ParseCsv(MoodleGradesCsv(marks, rubric, contacts));
  EXPECT_EQ(
      moodle,
      (std::vector<std::vector<std::string>>{
          {"Email address", "ID number", "Lab 3, \"lifetimes\"", "Lab 3, \"lifetimes\" feedback"},
          {"ann@uni.example", "s-001", ann, marks.Students[0].Score->Feedback},
          {"", "s-002", bo, marks.Students[1].Score->Feedback}}));
  const auto canvas = ParseCsv(CanvasGradesCsv(marks, rubric, contacts));
  EXPECT_EQ(canvas,
            (std::vector<std::vector<std::string>>{
                {"Student", "ID", "SIS User ID", "SIS Login ID", "Section", "Lab 3, \"lifetimes\""},
                {"    Points Possible", "", "", "", "", "20.00"},
                {"Ann, A.", "", "s-001", "ann@uni.example", "Tue, lab 2", ann},
                {"Bo", "", "s-002", "", "", bo}}));
  EXPECT_EQ(StudentsWithoutContact(marks, contacts),
            std::vector<std::string>{"CY (Cy \"The\" Lee, Jr)"});
}

}  // namespace
