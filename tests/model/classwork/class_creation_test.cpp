/*
 * Tests CreateClass, which reads a roster CSV, checks every row, and only then writes one session
 * record per student (and, when asked, a text record), a class key and a default rubric. The
 * records must match, byte for byte, what the creation screen writes. Any problem leaves the
 * folder untouched, and a session already there is replaced only on request and never while a live
 * lock holds it. The key and rubric go beside the roster or the given key path, readable by their
 * owner only. With variation on, a seed makes the drawn parameters reproducible.
 */
#include "model/classwork/class_creation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "model/classwork/roster_check.h"
#include "model/classwork/rubric_file.h"
#include "model/creation/session_creation.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_lock.h"
#include "support/file_contents.h"
#include "support/same_bytes.h"
#include "support/saved_session.h"
#include "support/scratch_folder.h"
#include "support/system1_text_record.h"

namespace {

// Binary mode, so the roster's line endings reach CreateClass exactly as written here.
void WriteRoster(const std::string& text) {
  std::ofstream("roster.csv", std::ios::binary) << text;
}

// No key path is set, so the key lands beside the roster as class-key.csv in the working folder.
ClassRequest RosterRequest() {
  ClassRequest request;
  request.SessionFolder = WorkingSessionFolder;
  request.RosterPath = "roster.csv";
  return request;
}

TEST(ClassCreation, WritesTheBytesTheCreationScreenWrites) {
  const ScratchFolder folder;
  WriteRoster(
      "reference,password,name,system,absorption_scaling,max_temperature_c,email,student_id,"
      "section\n"
      "ABC,secret,A. Student,,,,ann@uni.example,s-001,\"Tue, lab 2\"\n"
      "xyz,pw,\"Lee, Bo\",2,0.5,45,,,\n");
  ClassRequest request = RosterRequest();
  request.TextRecords = true;
  std::vector<int> progress;
  // The callback runs once per student written, with the count so far and the total, giving 1 then
  // 2 for this two-row roster.
  const ClassOutcome outcome = CreateClass(request, [&progress](int created, int students) {
    EXPECT_EQ(students, 2);
    progress.push_back(created);
  });
  ASSERT_TRUE(outcome.Complete());
  EXPECT_EQ(progress, (std::vector<int>{1, 2}));

  // What the screen writes: its record as first shown (zero, reset), filled from the fields.
  SessionEntries typed{"XYZ", "pw", "Lee, Bo", 2, {}};
  // The screen's fields as displayed: the roster's 0.5 and 45 appear as typed, and each blank cell
  // appears as the padded default for system 2.
  const char* const shown[] = {"152.19", "  1.00", "0.5", "  1.00",
                               " 17.10", " 20.00", "45",  "  5.25"};
  // Parameters are numbered from 1, while the array starts at 0.
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    typed.Parameters[parameter] = shown[parameter - 1];
  const auto expected = std::make_unique<TSessionRecord>();
  ResetSession(*expected);
  // The expected record is built the screen's way, reset and then filled from the fields; the test
  // requires a false return before comparing.
  ASSERT_FALSE(FillSessionHeader(*expected, typed));
  EXPECT_TRUE(SameBytes(*ReadSavedSession("XYZ"), *expected));
  // The file holds exactly one record, with nothing before or after it.
  EXPECT_EQ(FileBytes(SessionFilePath("XYZ")).size(), SessionRecordSize);

  // ABC's blank system cell means system 1, as its key row also shows.
  EXPECT_EQ(FileText("Sessions/ABC.txt"), System1TextRecord);
  // The key has CRLF line ends. It drops the passwords, upper-cases "xyz" to XYZ, gives every
  // parameter its resolved value, and quotes again any field that holds a comma.
  EXPECT_EQ(FileText("class-key.csv"),
            "reference,name,system,molecular_weight,fluorophore_percent,absorption_scaling,"
            "quantum_yield,lifetime_ns,min_temperature_c,max_temperature_c,"
            "activation_energy_kj_mol,email,student_id,section\r\n"
            "ABC,A. Student,1,276.33,1,1,1,5.77,20,60,6.21,ann@uni.example,s-001,\"Tue, lab 2\"\r\n"
            "XYZ,\"Lee, Bo\",2,152.19,1,0.5,1,17.1,20,45,5.25,,,\r\n");
}

// The default rubric beside the key, readable by its owner only; a rubric the supervisor keeps
// there is never replaced.
TEST(ClassCreation, TheDefaultRubricGoesBesideTheKeyAndAnEditedOneIsKept) {
  const ScratchFolder folder;
  std::filesystem::create_directory("supervisor");
  WriteRoster("reference,password,name\nA,p,n\n");
  ClassRequest request = RosterRequest();
  request.KeyPath = "supervisor/key.csv";
  // With the umask cleared, the permission check sees the mode CreateClass sets itself. It is
  // restored at once so later tests are not affected.
  const mode_t umaskBefore = ::umask(0);
  const ClassOutcome outcome = CreateClass(request, {});
  ::umask(umaskBefore);
  ASSERT_TRUE(outcome.Complete());
  EXPECT_TRUE(outcome.RubricWritten);
  EXPECT_EQ(outcome.RubricPath, "supervisor/rubric.json");
  EXPECT_EQ(FileText("supervisor/rubric.json"), RubricJson(Rubric{}));
  EXPECT_EQ(std::filesystem::status("supervisor/rubric.json").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  std::ofstream("supervisor/rubric.json", std::ios::trunc) << "the supervisor's own";
  // Replace is needed because the first run left A's session, which would otherwise be a problem.
  request.Replace = true;
  const ClassOutcome again = CreateClass(request, {});
  EXPECT_TRUE(again.Complete());
  EXPECT_FALSE(again.RubricWritten);
  EXPECT_EQ(FileText("supervisor/rubric.json"), "the supervisor's own");
}

TEST(ClassCreation, OneProblemAnywhereWritesNothing) {
  const ScratchFolder folder;
  WriteRoster("reference,password,name,lifetime_ns\nA,p,n,\nB,p,n,99\nC,p,n,\n");
  const ClassOutcome outcome = CreateClass(RosterRequest(), {});
  EXPECT_EQ(outcome.Problems, std::vector<std::string>{"line 3: Invalid lifetime."});
  // The bad row is found before anything is written, so neither A, which comes before it, nor C is
  // created.
  EXPECT_EQ(outcome.Created, 0);
  EXPECT_FALSE(outcome.Complete());
  EXPECT_TRUE(std::filesystem::is_empty("Sessions"));  // no session, no key
}

TEST(ClassCreation, AnExistingSessionIsReplacedOnlyWhenAsked) {
  const ScratchFolder folder;
  std::ofstream("Sessions/B.qlx") << "a student's work";
  WriteRoster("reference,password,name\nA,p,n\nB,p,n\n");

  // The existing B is reported and A is not written either, since one problem stops the whole
  // class.
  const ClassOutcome kept = CreateClass(RosterRequest(), {});
  EXPECT_EQ(kept.Problems,
            std::vector<std::string>{"line 3: session file Sessions/B.qlx exists already"});
  EXPECT_EQ(FileText("Sessions/B.qlx"), "a student's work");
  EXPECT_FALSE(std::filesystem::exists("Sessions/A.qlx"));

  ClassRequest replace = RosterRequest();
  replace.Replace = true;
  EXPECT_TRUE(CreateClass(replace, {}).Complete());
  EXPECT_EQ(FileBytes(SessionFilePath("B")).size(), SessionRecordSize);
}

TEST(ClassCreation, ASessionOpenInAProgramIsNotReplaced) {
  const ScratchFolder folder;
  ::setenv("TZ", "UTC", 1);  // the lock's time is told in local time
  ::tzset();
  const LockClock::time_point taken = std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} +
                                      std::chrono::hours{10} + std::chrono::minutes{42};
  std::ofstream("Sessions/B.qlx") << "a student's work";
  // The lock names the computer and user that the problem text repeats.
  std::ofstream("Sessions/B.qlx.lock")
      << LockText({"LAB-07", "anna", 4242, taken, taken, "00000000000000a1"});
  WriteRoster("reference,password,name\nA,p,n\nB,p,n\n");
  ClassRequest replace = RosterRequest();
  replace.Replace = true;

  // Ten minutes after the lock was taken, it still counts as held and B is kept.
  replace.Now = taken + std::chrono::minutes(10);
  const ClassOutcome kept = CreateClass(replace, {});
  EXPECT_EQ(kept.Problems, std::vector<std::string>{"line 3: session file Sessions/B.qlx is open "
                                                    "on computer LAB-07 (user anna) since 10:42"});
  EXPECT_EQ(FileText("Sessions/B.qlx"), "a student's work");
  EXPECT_FALSE(std::filesystem::exists("Sessions/A.qlx"));

  // Stale: that program is gone. Staleness is judged by the folder's clock, by the lock file's
  // time as well as the time it names.
  replace.Now = taken + std::chrono::minutes(11);
  // The lock file was just written, so its modification time is also set back eleven minutes;
  // otherwise the file's own time would still read as fresh.
  std::filesystem::last_write_time(
      "Sessions/B.qlx.lock",
      std::filesystem::file_time_type::clock::now() - std::chrono::minutes(11));
  EXPECT_TRUE(CreateClass(replace, {}).Complete());
  EXPECT_EQ(FileBytes(SessionFilePath("B")).size(), SessionRecordSize);
}

TEST(ClassCreation, TheSessionFolderAndTheKeyGoWhereTold) {
  // The scratch folder is made without a Sessions folder, so CreateClass has to create it.
  const ScratchFolder folder(false);
  WriteRoster("reference,password,name\nA,p,n\n");
  ClassRequest request = RosterRequest();
  request.KeyPath = "key.csv";
  const ClassOutcome outcome = CreateClass(request, {});
  EXPECT_TRUE(outcome.Complete());
  EXPECT_TRUE(std::filesystem::exists("Sessions/A.qlx"));  // the folder was made
  EXPECT_EQ(outcome.KeyPath, "key.csv");
  EXPECT_TRUE(std::filesystem::exists("key.csv"));
}

// The key goes beside the roster, in the supervisor's folder, readable by its owner only (the
// umask cleared: the mode is the key's own); a key kept in the sessions folder, however the path
// is spelt, is written all the same and warned about.
TEST(ClassCreation, TheKeyStaysWithTheSupervisorReadableByTheOwnerOnly) {
  // The roster sits in supervisor, so the default key goes there. The two Sessions spellings
  // normalise to the same file, and its permission is checked at that written path.
  const struct {
    const char* key;  // the --key given; empty: the default
    const char* written;
    bool warned;
  } cases[] = {
      {"", "supervisor/class-key.csv", false},
      {"elsewhere.csv", "elsewhere.csv", false},
      {"Sessions/../Sessions/key.csv", "Sessions/key.csv", true},
      {"./Sessions/key.csv", "Sessions/key.csv", true},
  };
  const mode_t umaskBefore = ::umask(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case gets a fresh folder, so no session or key is left over from the one before.
    const ScratchFolder folder;
    std::filesystem::create_directory("supervisor");
    std::ofstream("supervisor/roster.csv", std::ios::binary) << "reference,password,name\nA,p,n\n";
    ClassRequest request = RosterRequest();
    request.RosterPath = "supervisor/roster.csv";
    request.KeyPath = c.key;
    const ClassOutcome outcome = CreateClass(request, {});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(std::filesystem::status(c.written).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (c.warned) {
      // The warning names the key by the path CreateClass reports in the outcome.
      EXPECT_EQ(outcome.Warnings,
                std::vector<std::string>{"Warning: the class key " + outcome.KeyPath +
                                         " is in the sessions folder Sessions, where students "
                                         "can read it. Keep it in a folder of your own."});
    } else {
      EXPECT_TRUE(outcome.Warnings.empty());
    }
  }
  ::umask(umaskBefore);
}

// Forty students of system 1: the lifetime and activation energy drawn within ±20 % of 5.77 ns
// and 6.21 kJ/mol, the quantum yield within the roster's sub-range, the rest as the defaults.
class ClassVariation : public testing::Test {
 protected:
  // Forty rows share a quantum yield sub-range of 0.5 to 0.6 and leave the lifetime blank, except
  // S40, whose lifetime of 9 is given.
  void SetUp() override {
    std::string roster =
        "reference,password,name,quantum_yield_min,quantum_yield_max,lifetime_ns\n";
    for (int student = 1; student <= 40; ++student)
      roster += "S" + std::to_string(student) + ",p,n,0.5,0.6," + (student == 40 ? "9" : "") + "\n";
    WriteRoster(roster);
  }

  // Replace is set because every call recreates the same forty sessions; the outcome must echo the
  // seed, and the key text returned serves as the fingerprint of the draw.
  std::string VariedKey(std::uint64_t seed) {
    ClassRequest request = RosterRequest();
    request.Vary = true;
    request.Seed = seed;
    request.Replace = true;
    const ClassOutcome outcome = CreateClass(request, {});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.Seed, seed);
    return FileText("class-key.csv");
  }

  ScratchFolder folder_;
};

TEST_F(ClassVariation, DrawsWithinTheRangesReproducibly) {
  const std::string key = VariedKey(2024);
  EXPECT_EQ(VariedKey(2024), key);
  EXPECT_NE(VariedKey(7), key);

  // The seed 7 run overwrote the sessions, so seed 2024 is drawn again before its records are
  // read.
  VariedKey(2024);
  std::set<float> lifetimes;
  // S40 is left out of the loop because its given 9 lies outside the drawn range; it is checked
  // after the loop.
  for (int student = 1; student < 40; ++student) {
    const auto record = ReadSavedSession("S" + std::to_string(student));
    // The bounds are 5.77 × 0.8 = 4.616 and 5.77 × 1.2 = 6.924, and for the energy 6.21 × 0.8 =
    // 4.968 and 6.21 × 1.2 = 7.452.
    EXPECT_GE(record->LifetimeAtMinTemp, 4.616f);
    EXPECT_LE(record->LifetimeAtMinTemp, 6.924f);
    EXPECT_GE(record->ActivationEnergy, 4.968f);
    EXPECT_LE(record->ActivationEnergy, 7.452f);
    EXPECT_GE(record->QuantumYield, 0.5f);
    EXPECT_LE(record->QuantumYield, 0.6f);
    EXPECT_EQ(record->MolecularWeight, 276.33f);  // no sub-range given: not drawn
    EXPECT_EQ(record->MinTemperature, 20.0f);
    EXPECT_EQ(record->MaxTemperature, 60.0f);
    lifetimes.insert(record->LifetimeAtMinTemp);
  }
  // Of the 39 drawn lifetimes, more than 20 must differ, so a draw stuck on a few values fails.
  EXPECT_GT(lifetimes.size(), 20u);                             // 231 hundredths to draw from
  EXPECT_EQ(ReadSavedSession("S40")->LifetimeAtMinTemp, 9.0f);  // a given cell wins
}

TEST(ClassVariationRanges, ASubRangeOutsideTheValidRangeIsRefused) {
  const ScratchFolder folder;
  const Roster roster = ReadRoster(
      "reference,password,name,lifetime_ns_min,lifetime_ns_max,quantum_yield_max\n"
      "A,p,n,6,5,\nB,p,n,0.4,,\nC,p,n,,,1.5\nD,p,n,5,5,\n");
  const CheckedRoster checked = CheckRoster(roster, WorkingSessionFolder, {true, 1, false});
  std::vector<std::string> problems;
  for (const RosterProblem& problem : checked.Problems) problems.push_back(ProblemText(problem));
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "line 2: Invalid lifetime. (lifetime_ns_min, lifetime_ns_max)",
                "line 3: Invalid lifetime. (lifetime_ns_min, lifetime_ns_max)",
                "line 4: Invalid quantum yield. (quantum_yield_min, quantum_yield_max)"}));
  // Without --vary the sub-ranges are not used, so not checked.
  EXPECT_TRUE(CheckRoster(roster, WorkingSessionFolder, {false, 1, false}).Problems.empty());
}

}  // namespace
