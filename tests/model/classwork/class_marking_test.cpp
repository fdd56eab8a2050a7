#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/recorded_class.h"
#include "model/analysis/decay_analysis.h"
#include "model/analysis/lifetime_fit.h"
#include "model/classwork/class_marking.h"
#include "model/classwork/class_marks_files.h"
#include "model/classwork/marks_csv.h"
#include "model/classwork/marks_text.h"
#include "model/notebook/notebook_schema.h"
#include "model/results/notebook_reading.h"
#include "model/results/session_results.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int Measurements = 4;
constexpr int MovedMeasurement = 2;
constexpr double MolarGas = 0.008314472;  // kJ/(mol K)

// A class folder: a session worked through the engine with its notebook, a fresh session (a
// name that needs escaping and quoting), a damaged one, one cut short and another program's
// file of the right size; and a file that is no session file at all, which is passed over.
class ClassFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    recorded_ = new RecordedSession(RecordSession("ENGINE", "Eva Engine", Measurements));
  }
  static void TearDownTestSuite() {
    delete recorded_;
    recorded_ = nullptr;
  }

  void SetUp() override {
    const fs::path folder = scratch_.Path() / "Sessions";
    WriteRecordedSession(folder, *recorded_);
    AppendMovedTemperature(folder / "ENGINE.notebook");
    auto fresh = CreatedRecord("FRESH");
    fresh->StudentNames.Assign("Zo\xEB <&> \"Bo\", Jr");  // Latin-1, as the record keeps it
    Write(folder / "FRESH.qlx", *fresh, SessionRecordSize);
    auto damaged = std::make_unique<TSessionRecord>(*recorded_->Record);
    damaged->SessionReference.Assign("DAMAGED");
    damaged->AnaTimeCalibration[2] = std::numeric_limits<float>::quiet_NaN();
    Write(folder / "DAMAGED.qlx", *damaged, SessionRecordSize);
    Write(folder / "SHORT.qlx", *fresh, 1000);
    std::ofstream(folder / "OTHER.qlx", std::ios::binary) << std::string(SessionRecordSize, 'x');
    std::ofstream(folder / "readme.txt") << "not a session";
  }

  // Measurement 2's decay counted again while the temperature moved 0.5 degC either side of
  // where it was: the latest line of a measurement counts.
  static void AppendMovedTemperature(const fs::path& notebook) {
    std::istringstream lines(recorded_->Notebook);
    for (std::string line; std::getline(lines, line);) {
      nlohmann::json entry = nlohmann::json::parse(line);
      if (entry[NotebookKey::Event] != NotebookEvent::DecaySaved ||
          entry[NotebookKey::Measurement] != MovedMeasurement)
        continue;
      entry[NotebookKey::TemperatureMinC] = entry[NotebookKey::TemperatureMinC].get<double>() - 0.5;
      entry[NotebookKey::TemperatureMaxC] = entry[NotebookKey::TemperatureMaxC].get<double>() + 0.5;
      std::ofstream(notebook, std::ios::app) << entry.dump() << "\n";
    }
  }

  static void Write(const fs::path& path, const TSessionRecord& record, std::size_t size) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(&record), static_cast<std::streamsize>(size));
  }

  static RecordedSession* recorded_;
  ScratchFolder scratch_;
};

RecordedSession* ClassFolder::recorded_ = nullptr;

// Comma-separated text read field by field, quotes honoured.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        rows.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\n') {
      rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

// The reduced chi-squared the analysis screen shows for measurement m at a typed lifetime.
double ChiSquaredAt(const TSessionRecord& session, int m, double lifetime) {
  auto record = std::make_unique<TSessionRecord>(session);
  record->CurrentMeasurement = m;
  auto analysis = std::make_unique<TDecayAnalysis>();
  LoadAnalysis(*analysis, *record);
  analysis->LifetimeEstimate = static_cast<float>(lifetime);
  EXPECT_FALSE(AnalyseDecay(*analysis));
  return analysis->ChiSquared;
}

// Every element closed in order (void elements aside), every "&" a character reference.
std::string WellFormednessProblem(const std::string& html) {
  static const std::vector<std::string> voids = {"meta", "br", "circle", "line", "rect"};
  std::vector<std::string> open;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    const std::size_t end = html.find('>', at);
    if (end == std::string::npos) return "unclosed tag";
    const std::string tag = html.substr(at + 1, end - at - 1);
    if (tag.starts_with("!")) continue;
    const bool closing = tag.starts_with("/");
    const std::string name =
        tag.substr(closing ? 1 : 0, tag.find_first_of(" />", 1) - (closing ? 1 : 0));
    if (closing) {
      if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
      open.pop_back();
    } else if (!tag.ends_with("/") && std::find(voids.begin(), voids.end(), name) == voids.end()) {
      open.push_back(name);
    }
  }
  if (!open.empty()) return "<" + open.back() + "> left open";
  for (std::size_t at = html.find('&'); at != std::string::npos; at = html.find('&', at + 1)) {
    const std::size_t end = html.find(';', at);
    if (end == std::string::npos || end - at > 8) return "bare &";
  }
  return {};
}

std::string Section(const std::string& html, const std::string& id) {
  const std::size_t start = html.find(R"(<section class="student" id=")" + id + R"(">)");
  if (start == std::string::npos) return {};
  return html.substr(start, html.find("</section>", start) - start);
}

// The files not marked, by name, with why.
std::map<std::string, std::string> NotMarked(const ClassMarks& marks) {
  std::map<std::string, std::string> unreadable;
  for (const UnreadableFile& file : marks.Unreadable) unreadable[file.FileName] = file.Problem;
  return unreadable;
}

// What the class folder holds that is no session, the short one named as it lies.
std::map<std::string, std::string> FilesNoSession(const std::string& shortFile) {
  return {{"DAMAGED.qlx", "damaged: values outside their ranges"},
          {"OTHER.qlx", "not a Vostrelin session file (another program's, or damaged)"},
          {shortFile, "wrong size: 1000 bytes, a session file has 663188"}};
}

TEST_F(ClassFolder, ListsEveryFileThatIsNoSessionWithItsReasonAndMarksTheRest) {
  const ClassMarks marks = MarkClass(scratch_.Path() / "Sessions");
  ASSERT_EQ(marks.FolderProblem, "");
  EXPECT_EQ(NotMarked(marks), FilesNoSession("SHORT.qlx"));
  ASSERT_EQ(marks.Students.size(), 2u);  // in the order of the file names
  const StudentMarks& engine = marks.Students[0];
  EXPECT_EQ(engine.Reference, "ENGINE");
  EXPECT_TRUE(engine.SamplePrepared);
  EXPECT_EQ(engine.Prompts, Measurements);
  EXPECT_EQ(engine.Decays, Measurements);
  EXPECT_EQ(engine.Analyses, Measurements);
  const StudentMarks& fresh = marks.Students[1];
  EXPECT_EQ(fresh.Reference, "FRESH");
  EXPECT_FALSE(fresh.SamplePrepared);
  EXPECT_EQ(fresh.Prompts + fresh.Decays + fresh.Analyses, 0);
  EXPECT_TRUE(fresh.Measurements.empty());
}

// A folder per student: the sessions one level down are marked with the notebooks beside them, a
// file that is no session there is named with its folder; a FIFO or a folder at a session file's
// name is passed over unopened (the alarm ends a test that would wait on the FIFO).
TEST_F(ClassFolder, MarksStudentsFoldersOneLevelDownAndPassesOverWhatIsNoRegularFile) {
  const fs::path folder = scratch_.Path() / "Sessions";
  fs::create_directories(folder / "eva");
  fs::create_directories(folder / "bo");
  fs::create_directories(folder / "DIR.qlx");
  for (const char* name : {"ENGINE.qlx", "ENGINE.notebook"})
    fs::rename(folder / name, folder / "eva" / name);
  fs::rename(folder / "SHORT.qlx", folder / "bo" / "SHORT.qlx");
  ASSERT_EQ(::mkfifo((folder / "FIFO.qlx").c_str(), 0600), 0);

  ::alarm(60);
  const ClassMarks marks = MarkClass(folder);
  ::alarm(0);
  EXPECT_EQ(NotMarked(marks), FilesNoSession("bo/SHORT.qlx"));
  ASSERT_EQ(marks.Students.size(), 2u);
  const StudentMarks& engine = marks.Students[1];  // eva/ENGINE.qlx after FRESH.qlx
  EXPECT_EQ(engine.Reference, "ENGINE");
  ASSERT_EQ(engine.Measurements.size(), std::size_t(Measurements));
  EXPECT_TRUE(engine.Measurements[0].TemperatureC.has_value());  // from its notebook
}

TEST_F(ClassFolder, TheCsvHoldsEachAnalysisWithItsChiSquaredMinimumAndEachStudentsEnergies) {
  const MarkingOutcome outcome = MarkClassFolder("Sessions", scratch_.Path().string(), Rubric{});
  ASSERT_EQ(outcome.Problem, "");
  const auto rows = ParseCsv(FileText(scratch_.Path() / "marks.csv"));
  ASSERT_EQ(rows.size(), 1u + Measurements + 1 + 1 + 3);
  EXPECT_EQ(rows[0], (std::vector<std::string>{
                         "reference", "name", "measurement", "temperature_c", "student_lifetime_ns",
                         "best_fit_lifetime_ns", "true_lifetime_ns", "student_chi_squared",
                         "best_chi_squared", "notes", "activation_energy_kj_mol",
                         "true_activation_energy_kj_mol", "points", "possible_points", "percent",
                         "grade", "feedback", "flags"}));
  const TSessionRecord& session = *recorded_->Record;
  for (int m = 1; m <= Measurements; ++m) {
    SCOPED_TRACE(m);
    const auto& row = rows[m];
    ASSERT_EQ(row.size(), 18u);
    EXPECT_EQ(row[0], "ENGINE");
    EXPECT_EQ(row[2], std::to_string(m));
    EXPECT_NEAR(std::stod(row[4]), session.AnaLifetime[m], 1e-4);
    EXPECT_NEAR(std::stod(row[7]), session.AnaChiSquared[m], 1e-4);
    EXPECT_EQ(row[10] + row[11] + row[12] + row[16] + row[17], "");  // only on the student's row

    // The best fit is the least chi-squared: 0.1 % either side already fits worse. (The search
    // runs on the chi-squared in double precision, so the lifetime is held to the minimum, not
    // to the digits an earlier search on the float chi-squared gave.)
    const double best = std::stod(row[5]);
    const double leastChi = ChiSquaredAt(session, m, best);
    EXPECT_NEAR(std::stod(row[8]), leastChi, 1e-3 * leastChi);
    EXPECT_LE(leastChi, session.AnaChiSquared[m]);
    EXPECT_GT(ChiSquaredAt(session, m, best * 1.001), leastChi);
    EXPECT_GT(ChiSquaredAt(session, m, best * 0.999), leastChi);

    // The temperature from the notebook, and the lifetime the engine counted with there, worked
    // out independently: τ = τ(Tmin) exp((Ea/R)(1/T − 1/Tmin)), T in kelvin as the instrument
    // takes it (°C + 273). The best fit recovers it.
    const double celsius = RecordedTemperature(session, m, Measurements);
    EXPECT_EQ(row[3], DecimalText(celsius, 2));
    const double kelvin = celsius + 273;
    const double truth =
        session.LifetimeAtMinTemp * std::exp(session.ActivationEnergy / MolarGas *
                                             (1 / kelvin - 1 / (session.MinTemperature + 273.0)));
    EXPECT_NEAR(std::stod(row[6]), truth, 1e-4 * truth);
    EXPECT_NEAR(best, truth, 0.03 * truth);

    const std::string moved = NoteText(ResultNote::TemperatureMoved);
    EXPECT_EQ(row[9].find(moved) != std::string::npos, m == MovedMeasurement) << row[9];
  }
  // The activation energy of the student's lifetimes, as the results screen fits it.
  const SessionResults results = ComputeResults(
      session, ParseNotebook(FileText(scratch_.Path() / "Sessions" / "ENGINE.notebook"), "ENGINE"));
  ASSERT_TRUE(results.Fit.Fitted);
  const std::vector<std::string>& student = rows[Measurements + 1];
  ASSERT_EQ(student.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(student.begin(), student.begin() + 12),
            (std::vector<std::string>{"ENGINE", "Eva Engine", "", "", "", "", "", "", "", "",
                                      DecimalText(results.Fit.ActivationEnergy, 3), "6.210"}));
  EXPECT_NE(student[16], "");                                       // the default rubric's feedback
  EXPECT_EQ(rows[Measurements + 2][1], "Zo\u00EB <&> \"Bo\", Jr");  // UTF-8, read back whole
  EXPECT_EQ(rows[Measurements + 2][11], "6.210");
  // Marked without a class key: said on each student's row.
  EXPECT_EQ(student[17], "true values taken from the session file (no class key)");
  // Then the files not marked, by name, with the reason in the notes.
  const std::vector<std::string>& damaged = rows[Measurements + 3];
  ASSERT_EQ(damaged.size(), 18u);
  EXPECT_EQ(damaged[0], "DAMAGED.qlx");
  EXPECT_EQ(damaged[9], "not marked: damaged: values outside their ranges");
  EXPECT_EQ(rows[Measurements + 5][0], "SHORT.qlx");
}

TEST_F(ClassFolder, TheHtmlIsWellFormedWithASectionTableAndPlotPerStudentAndEscapesNames) {
  ASSERT_EQ(MarkClassFolder("Sessions", "Sessions", Rubric{}).Problem, "");
  const std::string html = FileText(scratch_.Path() / "Sessions" / "marks.html");
  EXPECT_EQ(WellFormednessProblem(html), "");
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("http:"), html.find("http://www.w3.org/2000/svg"));  // only the namespace
  EXPECT_NE(html.find("@media print"), std::string::npos);
  EXPECT_NE(html.find("<table class=\"class\">"), std::string::npos);
  EXPECT_NE(html.find("SHORT.qlx"), std::string::npos);

  const std::string engine = Section(html, "student-1");
  EXPECT_NE(engine.find("ENGINE &ndash; Eva Engine"), std::string::npos);
  EXPECT_NE(engine.find("<svg"), std::string::npos);
  EXPECT_NE(engine.find("1000 / T (1/K)"), std::string::npos);
  EXPECT_NE(engine.find("<circle class='point'"), std::string::npos);  // the student's points
  EXPECT_NE(engine.find("<line class='fitted'"), std::string::npos);   // their line
  EXPECT_NE(engine.find("<line class='true'"), std::string::npos);     // the true line
  EXPECT_NE(engine.find("<table class=\"measurements\">"), std::string::npos);
  const std::string fresh = Section(html, "student-2");
  EXPECT_NE(fresh.find("Zo\u00EB &lt;&amp;&gt; &quot;Bo&quot;, Jr"), std::string::npos);
  EXPECT_NE(fresh.find("<svg"), std::string::npos);  // the true line at least
  EXPECT_NE(fresh.find("No decay analysed yet."), std::string::npos);
}

// ÉLODIE's files still under the old Latin-1 name (É is byte 0xC9); MÜLLER's under the UTF-8 one
// and, beside it, an old copy from before the session was worked. Each session is marked once,
// with its own notebook's temperatures, as PLAIN, the same work under an ASCII name.
TEST_F(ClassFolder, MarksASessionUnderItsOldNameAndASessionWithBothNamesOnce) {
  const fs::path folder = scratch_.Path() / "Sessions";
  WriteRecordedSession(folder, *recorded_, "PLAIN");
  WriteRecordedSession(folder, *recorded_, "\xC9LODIE");
  for (const std::string extension : {".qlx", ".notebook"})
    fs::rename(folder / ("\xC3\x89LODIE" + extension), folder / ("\xC9LODIE" + extension));
  WriteRecordedSession(folder, *recorded_, "M\xDCLLER");
  Write(folder / "M\xDCLLER.qlx", *CreatedRecord("M\xDCLLER"), SessionRecordSize);

  const ClassMarks marks = MarkClass(folder);
  EXPECT_EQ(marks.Unreadable.size(), 3u);  // DAMAGED, OTHER and SHORT, as before
  std::map<std::string, const StudentMarks*> students;
  for (const StudentMarks& student : marks.Students) students[student.Reference] = &student;
  ASSERT_EQ(students.size(), marks.Students.size());
  ASSERT_EQ(students.size(), 5u);
  const StudentMarks& plain = *students.at("PLAIN");
  ASSERT_TRUE(plain.Fit.ActivationEnergy.has_value());
  for (const char* accented : {"M\xC3\x9CLLER", "\xC3\x89LODIE"}) {
    SCOPED_TRACE(accented);
    const StudentMarks& student = *students.at(accented);
    ASSERT_EQ(student.Measurements.size(), std::size_t{Measurements});
    for (int m = 1; m <= Measurements; ++m) {
      EXPECT_EQ(student.Measurements[m - 1].TemperatureC,
                RecordedTemperature(*recorded_->Record, m, Measurements));
    }
    EXPECT_EQ(student.Name, "Eva Engine");  // not the old copy's
    EXPECT_EQ(student.Fit.ActivationEnergy, plain.Fit.ActivationEnergy);
  }
}

// Bytes this process has read from files so far (Linux's count of read calls); none where the
// system keeps no count.
std::optional<std::uint64_t> BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string name;
  std::uint64_t count = 0;
  while (io >> name >> count)
    if (name == "rchar:") return count;
  return std::nullopt;
}

// Anyone who can write the shared folder can leave a huge file beside a session: a sparse
// notebook of 3 GB (no disk spent) beside PLAIN. That session is listed with the notebook named,
// nothing of the notebook is read, and the rest of the class is marked.
TEST_F(ClassFolder, ANotebookTooLargeToBeOneIsListedUnreadAndTheRestMarked) {
  const fs::path folder = scratch_.Path() / "Sessions";
  WriteRecordedSession(folder, *recorded_, "PLAIN");
  fs::resize_file(folder / "PLAIN.notebook", std::uint64_t{3} << 30);

  const std::optional<std::uint64_t> readBefore = BytesReadSoFar();
  const MarkingOutcome outcome =
      MarkClassFolder(folder.string(), scratch_.Path().string(), Rubric{});
  const std::optional<std::uint64_t> readAfter = BytesReadSoFar();

  ASSERT_EQ(outcome.Problem, "");
  std::map<std::string, std::string> unreadable;
  for (const UnreadableFile& file : outcome.Marks.Unreadable)
    unreadable[file.FileName] = file.Problem;
  EXPECT_EQ(unreadable.size(), 4u);  // DAMAGED, OTHER and SHORT, as before, and PLAIN
  EXPECT_EQ(unreadable["PLAIN.qlx"], "PLAIN.notebook is larger than 16 MB: not read.");
  ASSERT_EQ(outcome.Marks.Students.size(), 2u);
  EXPECT_EQ(outcome.Marks.Students[0].Reference, "ENGINE");
  EXPECT_EQ(outcome.Marks.Students[0].Measurements.size(), std::size_t{Measurements});
  EXPECT_EQ(outcome.Marks.Students[1].Reference, "FRESH");
  EXPECT_NE(FileText(scratch_.Path() / MarksHtmlName).find("PLAIN.notebook is larger than"),
            std::string::npos);
  // The six session files and ENGINE's notebook: a few megabytes, not the notebook's gigabytes.
  if (readBefore && readAfter) {
    EXPECT_LT(*readAfter - *readBefore, Megabytes(64));
  }
}

TEST_F(ClassFolder, OneWorkerOrTwoGiveTheSameMarks) {
  const fs::path folder = scratch_.Path() / "Sessions";
  for (int copy = 1; copy <= 5; ++copy)
    WriteRecordedSession(folder, *recorded_, "COPY" + std::to_string(copy));
  EXPECT_EQ(MarksCsv(MarkClass(folder, 1)), MarksCsv(MarkClass(folder, 2)));
}

// The progress hears of the five session files one at a time, first before any is marked.
TEST_F(ClassFolder, TheProgressCountsEveryFileAndAStopKeepsAndWritesNothing) {
  const fs::path folder = scratch_.Path() / "Sessions";
  std::vector<std::size_t> told;
  const ClassMarks marks = MarkClass(folder, 2, [&told](std::size_t marked, std::size_t total) {
    EXPECT_EQ(total, 5u);
    told.push_back(marked);
    return true;
  });
  EXPECT_EQ(told, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(marks.Cancelled);
  EXPECT_EQ(marks.Students.size() + marks.Unreadable.size(), 5u);

  // One worker, stopped when told of `stopAt` files: no further file is started.
  for (const std::size_t stopAt : {0u, 1u}) {
    told.clear();
    const ClassMarks stopped = MarkClass(folder, 1, [&](std::size_t marked, std::size_t) {
      told.push_back(marked);
      return marked < stopAt;
    });
    std::vector<std::size_t> expected;
    for (std::size_t n = 0; n <= stopAt; ++n) expected.push_back(n);
    EXPECT_EQ(told, expected) << stopAt;
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_TRUE(stopped.Students.empty() && stopped.Unreadable.empty());
    EXPECT_EQ(WriteClassMarks(stopped, scratch_.Path().string()).Problem,
              "Marking cancelled. No marks were written.");
    EXPECT_FALSE(fs::exists(scratch_.Path() / MarksCsvName));
    EXPECT_FALSE(fs::exists(scratch_.Path() / MarksHtmlName));
  }
}

TEST(ClassMarking, AFolderThatCannotBeListedIsTheOneProblem) {
  const MarkingOutcome outcome = MarkClassFolder("no-such-folder", "no-such-folder", Rubric{});
  EXPECT_EQ(outcome.Problem, "The folder no-such-folder cannot be read.");
  EXPECT_FALSE(fs::exists("no-such-folder"));
}

}  // namespace
