#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/classview/class_view.h"
#include "model/classview/class_view_order.h"
#include "model/classview/class_view_text.h"
#include "model/notebook/notebook_schema.h"
#include "session/bounded_file.h"
#include "session/parameter_ranges.h"
#include "support/created_session.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

const fs::path Sessions = "Sessions";

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

fs::file_time_type FileTime(system_clock::time_point time) {
  return std::chrono::time_point_cast<fs::file_time_type::duration>(
      std::chrono::file_clock::from_sys(time));
}

// What the folder holds, by name: the size and last write of each file.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> FolderState() {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> state;
  for (const fs::directory_entry& entry : fs::directory_iterator(Sessions))
    state[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
  return state;
}

// A sessions folder as a class leaves it during the lab: a session as created (FRESH), one
// worked through two measurements (WORKED) with a save in progress (its draft) and its lock
// beside it, one whose notebook is too large to be one (HUGE, sparse: no disk spent) and a
// file of the wrong size (BROKEN).
class ClassViewFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSessionFile(*CreatedRecord("FRESH"));

    auto worked = CreatedRecord("WORKED");
    worked->StudentNames.Assign("Zo\xEB Worker");  // Latin-1, as the record keeps it
    worked->SamplePrepared = true;
    worked->PromptRecorded[1] = worked->DecayRecorded[1] = worked->AnalysisSaved[1] = true;
    worked->AnaLifetime[1] = 4.8f;
    worked->AnaChiSquared[1] = 1.1f;
    worked->PromptRecorded[2] = true;
    worked->SampleTemperature = 3515;  // hundredths of a degree
    WriteSessionFile(*worked);
    // Measurement 1's decay piled up; the last curve counted is measurement 2's prompt.
    WriteText(Sessions / "WORKED.notebook",
              NotebookLine(CountedLine{NotebookEvent::PromptSaved, "WORKED", 1, 25, 25, 0.01}) +
                  NotebookLine(CountedLine{NotebookEvent::DecaySaved, "WORKED", 1, 25, 25, 0.09}) +
                  NotebookLine(AnalysisLine{1, 4.8, 0.02, "WORKED"}) +
                  NotebookLine(CountedLine{NotebookEvent::PromptSaved, "WORKED", 2, 35, 35, 0.02}));
    WriteText(Sessions / "WORKED.qlx.part-LAB07-4242-9f3a0c1e", std::string(1000, 'x'));
    WriteText(Sessions / "WORKED.qlx.lock", "LAB07 4242\n");

    WriteSessionFile(*CreatedRecord("HUGE"));
    WriteText(Sessions / "HUGE.notebook", "");
    fs::resize_file(Sessions / "HUGE.notebook", Megabytes(17));

    WriteText(Sessions / "BROKEN.qlx", "not a session");
  }

  const ClassViewRow& Row(const ClassView& view, const std::string& reference) const {
    for (const ClassViewRow& row : view.Rows)
      if (row.Reference == reference) return row;
    ADD_FAILURE() << "no row " << reference;
    static const ClassViewRow none;
    return none;
  }

  ScratchFolder scratch_;
};

TEST_F(ClassViewFolder, ShowsOneRowPerWholeSessionFileAndNoDraftOrLock) {
  const ClassView view = ReadClassView(Sessions);
  EXPECT_EQ(view.FolderProblem, "");
  std::vector<std::string> files;
  for (const ClassViewRow& row : view.Rows) files.push_back(row.FileName);
  EXPECT_EQ(files, (std::vector<std::string>{"BROKEN.qlx", "FRESH.qlx", "HUGE.qlx", "WORKED.qlx"}));
}

TEST_F(ClassViewFolder, AWorkedSessionShowsItsProgressTheLatestCountingAndTheResultsNotes) {
  const ClassView view = ReadClassView(Sessions);
  const ClassViewRow& row = Row(view, "WORKED");
  EXPECT_EQ(row.SessionReference, "WORKED");
  EXPECT_EQ(row.Name, "Zo\xC3\xAB Worker");
  EXPECT_TRUE(row.SamplePrepared);
  EXPECT_EQ(row.Prompts, 2);
  EXPECT_EQ(row.Decays, 1);
  EXPECT_EQ(row.Analyses, 1);
  EXPECT_DOUBLE_EQ(row.TemperatureC.value_or(0), 35.15);
  EXPECT_DOUBLE_EQ(row.ConversionsPerPulse.value_or(0), 0.02);
  EXPECT_EQ(row.Notes, "1: Pile-up in the decay: keep TAC-out below 5 % of the lamp rate.");
  EXPECT_EQ(row.Problem, "");
  EXPECT_EQ(ClassViewCells(row),
            (std::vector<std::string>{"WORKED", "Zo\xC3\xAB Worker", "yes", "2", "1", "1", "35.15",
                                      "0.020", LocalTimeText(*row.LastActivity), row.Notes}));
}

TEST_F(ClassViewFolder, ACreatedSessionShowsNothingDoneYet) {
  const ClassView view = ReadClassView(Sessions);
  const ClassViewRow& row = Row(view, "FRESH");
  EXPECT_EQ(ClassViewCells(row),
            (std::vector<std::string>{"FRESH", row.Name, "no", "0", "0", "0", "20.00", "",
                                      LocalTimeText(*row.LastActivity), ""}));
}

// A file that cannot be read whole is a row that says why, with nothing else shown for it.
TEST_F(ClassViewFolder, AFileThatIsNoSessionOrATooLargeNotebookIsARowSayingSo) {
  const ClassView view = ReadClassView(Sessions);
  const std::vector<std::string> broken = ClassViewCells(Row(view, "BROKEN"));
  EXPECT_EQ(broken[1] + broken[2] + broken[3] + broken[6] + broken[7], "");
  EXPECT_EQ(broken[9], "wrong size: 13 bytes, a session file has 663188");
  const ClassViewRow& huge = Row(view, "HUGE");
  EXPECT_EQ(huge.SessionReference, "HUGE");
  EXPECT_EQ(huge.Problem, "HUGE.notebook is larger than 16 MB: not read.");
  EXPECT_EQ(ClassViewCells(huge)[9], huge.Problem);
}

// With the class key, each session's true values are checked against it, and every difference,
// or a session the key lacks, shows in the notes.
TEST_F(ClassViewFolder, TrueValuesThatDifferFromTheClassKeyAreFlagged) {
  ClassKeyTruths key;
  KeyTruths& fresh = key.ByReference["FRESH"];
  fresh.System = 2;
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    fresh.Parameters[parameter] = CreatedRecord("FRESH").get()->*ParameterRanges[parameter].Field;
  fresh.Parameters[8] = 5.83f;
  const ClassView view = ReadClassView(Sessions, &key);
  EXPECT_EQ(ClassViewCells(Row(view, "FRESH"))[9],
            "FRESH.qlx: the system in the file (1) differs from the class key (2). FRESH.qlx: the "
            "activation energy in the file (6.21) differs from the class key (5.83).");
  EXPECT_EQ(Row(view, "WORKED").TruthFlags,
            std::vector<std::string>{
                "WORKED.qlx: not in the class key: the true values were taken from the file"});
  EXPECT_TRUE(ReadClassView(Sessions).Rows.front().TruthFlags.empty());
}

// Reading takes no lock and writes nothing: every file stays as it was, and none is added.
TEST_F(ClassViewFolder, ReadingLeavesTheFolderAsItWas) {
  const auto before = FolderState();
  ReadClassView(Sessions);
  EXPECT_EQ(FolderState(), before);
}

TEST_F(ClassViewFolder, TheLastActivityIsTheLaterOfTheSessionFileAndItsNotebook) {
  const system_clock::time_point saved = system_clock::now() - std::chrono::hours(2);
  const system_clock::time_point noted = saved + std::chrono::minutes(7);
  fs::last_write_time(Sessions / "WORKED.qlx", FileTime(saved));
  fs::last_write_time(Sessions / "WORKED.notebook", FileTime(noted));
  fs::last_write_time(Sessions / "FRESH.qlx", FileTime(saved));
  const ClassView view = ReadClassView(Sessions);
  EXPECT_EQ(Row(view, "WORKED").LastActivity, noted);
  EXPECT_EQ(Row(view, "FRESH").LastActivity, saved);
}

// A reset forgets the curves counted before it, as the results do.
TEST_F(ClassViewFolder, NoCountingIsLatestAfterAReset) {
  std::ofstream(Sessions / "WORKED.notebook", std::ios::app) << ResetLine("WORKED");
  const ClassView view = ReadClassView(Sessions);
  EXPECT_EQ(Row(view, "WORKED").ConversionsPerPulse, std::nullopt);
}

TEST(ClassView, AFolderThatCannotBeListedIsSaid) {
  const ScratchFolder scratch(false);
  const ClassView view = ReadClassView("Sessions");
  EXPECT_EQ(view.FolderProblem, "The folder Sessions cannot be read.");
  EXPECT_TRUE(view.Rows.empty());
}

// What a rescan asked of the file system: how many listings and stamps, and which files it read.
struct CallLog {
  int Listings = 0;
  int Stamps = 0;
  std::vector<std::string> Reads;  // file names, in the order read
};

// The real calls, each logged.
ClassViewCalls LoggedCalls(CallLog& log) {
  const ClassViewCalls real = FileSystemClassViewCalls();
  ClassViewCalls calls;
  calls.Folder.List = [&log, list = real.Folder.List](const std::string& folder) {
    ++log.Listings;
    return list(folder);
  };
  calls.Folder.Stamp = [&log, stamp = real.Folder.Stamp](const std::string& path) {
    ++log.Stamps;
    return stamp(path);
  };
  calls.ReadSessionParts = [&log, read = real.ReadSessionParts](const fs::path& path,
                                                                TSessionRecord& record) {
    log.Reads.push_back(path.filename().string());
    return read(path, record);
  };
  calls.ReadSessionNotebook = [&log, read = real.ReadSessionNotebook](std::string_view folder,
                                                                      std::string_view reference) {
    log.Reads.push_back(std::string(reference) + ".notebook");
    return read(folder, reference);
  };
  return calls;
}

// Moves the file's last write a second on, as a write a moment later would: two writes within
// the file system's clock tick could otherwise share one time.
void TouchLater(const fs::path& path) {
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
}

// A file is read again only when its stamp changed: a notebook line alone reads the notebook and
// not its session file; a save reads the session file with its notebook; what did not change is
// not read at all, only stamped.
TEST_F(ClassViewFolder, ARescanReadsAgainOnlyWhatChanged) {
  CallLog log;
  ClassViewScan scan(LoggedCalls(log));
  scan.Rescan(Sessions);
  std::sort(log.Reads.begin(), log.Reads.end());
  EXPECT_EQ(log.Reads, (std::vector<std::string>{"BROKEN.qlx", "FRESH.qlx", "HUGE.notebook",
                                                 "HUGE.qlx", "WORKED.notebook", "WORKED.qlx"}));

  log = {};
  const ClassView unchanged = scan.Rescan(Sessions);
  EXPECT_EQ(log.Reads, std::vector<std::string>{});
  EXPECT_EQ(log.Listings, 1);
  EXPECT_EQ(log.Stamps, 4 + 3);  // each session file, and each session's notebook
  EXPECT_DOUBLE_EQ(Row(unchanged, "WORKED").ConversionsPerPulse.value_or(0), 0.02);
  EXPECT_EQ(Row(unchanged, "WORKED").Notes, Row(ReadClassView(Sessions), "WORKED").Notes);

  log = {};
  std::ofstream(Sessions / "WORKED.notebook", std::ios::app)
      << NotebookLine(CountedLine{NotebookEvent::DecaySaved, "WORKED", 2, 35, 35, 0.07});
  const ClassView noted = scan.Rescan(Sessions);
  EXPECT_EQ(log.Reads, std::vector<std::string>{"WORKED.notebook"});
  const ClassViewRow& worked = Row(noted, "WORKED");
  EXPECT_DOUBLE_EQ(worked.ConversionsPerPulse.value_or(0), 0.07);
  EXPECT_EQ(worked.Name, "Zo\xC3\xAB Worker");  // kept from the session file read before
  EXPECT_EQ(worked.Notes, Row(ReadClassView(Sessions), "WORKED").Notes);
  EXPECT_EQ(worked.Prompts, 2);

  log = {};
  auto fresh = CreatedRecord("FRESH");
  fresh->SamplePrepared = true;
  WriteSessionFile(*fresh);
  TouchLater(Sessions / "FRESH.qlx");
  WriteSessionFile(*CreatedRecord("NEW"));
  fs::remove(Sessions / "BROKEN.qlx");
  const ClassView saved = scan.Rescan(Sessions);
  std::sort(log.Reads.begin(), log.Reads.end());
  EXPECT_EQ(log.Reads, (std::vector<std::string>{"FRESH.qlx", "NEW.qlx"}));
  EXPECT_TRUE(Row(saved, "FRESH").SamplePrepared);
  std::vector<std::string> files;
  for (const ClassViewRow& row : saved.Rows) files.push_back(row.FileName);
  EXPECT_EQ(files, (std::vector<std::string>{"FRESH.qlx", "HUGE.qlx", "NEW.qlx", "WORKED.qlx"}));
}

// A folder per student: their session files are rows, one level down and no further; a hidden
// folder (a server's snapshots) is not read, nor anything at a session file's name that is no
// regular file.
TEST_F(ClassViewFolder, SubfoldersAreReadOneLevelDownAndOnlyRegularFiles) {
  fs::create_directories(Sessions / "anna" / "old");
  fs::create_directories(Sessions / ".snapshot");
  fs::create_directories(Sessions / "FOLDER.qlx");
  ASSERT_EQ(::mkfifo((Sessions / "FIFO.qlx").c_str(), 0600), 0);
  WriteSessionFile(*CreatedRecord("ANNA"));
  fs::rename(Sessions / "ANNA.qlx", Sessions / "anna" / "ANNA.qlx");
  WriteText(Sessions / "anna" / "ANNA.notebook",
            NotebookLine(CountedLine{NotebookEvent::PromptSaved, "ANNA", 1, 25, 25, 0.03}));
  fs::copy_file(Sessions / "anna" / "ANNA.qlx", Sessions / "anna" / "old" / "ANNA.qlx");
  fs::copy_file(Sessions / "anna" / "ANNA.qlx", Sessions / ".snapshot" / "ANNA.qlx");

  ::alarm(60);  // ends a test that would wait on the FIFO
  const ClassView view = ReadClassView(Sessions);
  ::alarm(0);
  std::vector<std::string> files;
  for (const ClassViewRow& row : view.Rows) files.push_back(row.FileName);
  EXPECT_EQ(files, (std::vector<std::string>{"BROKEN.qlx", "FRESH.qlx", "HUGE.qlx", "WORKED.qlx",
                                             "anna/ANNA.qlx"}));
  EXPECT_DOUBLE_EQ(Row(view, "ANNA").ConversionsPerPulse.value_or(0), 0.03);
  EXPECT_EQ(Row(view, "ANNA").NotebookFile, "Sessions/anna/ANNA.notebook");
  EXPECT_EQ(Row(view, "ANNA").SessionFolder, "Sessions/anna");
  EXPECT_EQ(Row(view, "WORKED").SessionFolder, "Sessions");
}

// Rows A..D with values chosen so that each column gives another order; C knows no temperature,
// conversion rate or time, and sorts first by them.
std::vector<ClassViewRow> SortingRows() {
  const system_clock::time_point t0{};
  const auto row = [](const std::string& ref, std::string name, bool sample, int prompts,
                      int decays, int analyses, std::optional<double> t,
                      std::optional<double> conversions,
                      std::optional<system_clock::time_point> last, std::string notes) {
    ClassViewRow r;
    r.FileName = ref + ".qlx";
    r.Reference = r.SessionReference = ref;
    r.Name = std::move(name);
    r.SamplePrepared = sample;
    r.Prompts = prompts;
    r.Decays = decays;
    r.Analyses = analyses;
    r.TemperatureC = t;
    r.ConversionsPerPulse = conversions;
    r.LastActivity = last;
    r.Notes = std::move(notes);
    return r;
  };
  return {row("A", "Dora", true, 3, 1, 2, 30.0, 0.04, t0 + std::chrono::seconds(20), "b"),
          row("B", "Carl", false, 1, 3, 3, 20.0, 0.01, t0 + std::chrono::seconds(30), "c"),
          row("C", "Bea", true, 2, 2, 1, std::nullopt, std::nullopt, std::nullopt, "a"),
          row("D", "Abe", false, 4, 4, 4, 40.0, 0.02, t0 + std::chrono::seconds(10), "")};
}

std::string Order(const std::vector<ClassViewRow>& rows) {
  std::string order;
  for (const ClassViewRow& row : rows) order += row.Reference;
  return order;
}

TEST(ClassViewOrder, EachColumnSortsItsWayAndBackwards) {
  const struct {
    ClassViewColumn Column;
    const char* Ascending;
  } cases[] = {
      {ClassViewColumn::Reference, "ABCD"},    {ClassViewColumn::Name, "DCBA"},
      {ClassViewColumn::Sample, "BDAC"},       {ClassViewColumn::Prompts, "BCAD"},
      {ClassViewColumn::Decays, "ACBD"},       {ClassViewColumn::Analyses, "CABD"},
      {ClassViewColumn::Temperature, "CBAD"},  {ClassViewColumn::Conversions, "CBDA"},
      {ClassViewColumn::LastActivity, "CDAB"}, {ClassViewColumn::Notes, "DCAB"},
  };
  ASSERT_EQ(std::size(cases), std::size_t(ClassViewColumnCount));
  for (const auto& each : cases) {
    std::vector<ClassViewRow> rows = SortingRows();
    SortClassView(rows, each.Column, SortOrder::Ascending);
    EXPECT_EQ(Order(rows), each.Ascending) << static_cast<int>(each.Column);
    SortClassView(rows, each.Column, SortOrder::Descending);
    EXPECT_EQ(Order(rows), std::string(std::rbegin(std::string_view(each.Ascending)),
                                       std::rend(std::string_view(each.Ascending))))
        << static_cast<int>(each.Column);
  }
}

TEST(ClassViewOrder, RowsThatTieStayInTheOrderOfTheirFileNames) {
  std::vector<ClassViewRow> rows = SortingRows();
  for (ClassViewRow& row : rows) row.SamplePrepared = true;
  std::swap(rows[0], rows[3]);
  SortClassView(rows, ClassViewColumn::Sample, SortOrder::Ascending);
  EXPECT_EQ(Order(rows), "ABCD");
}

}  // namespace
