/*
 * Creates a class from a roster. It loads and checks every row, returns with the problems if there
 * are any, and otherwise makes the session folder. For each checked member it resets a record,
 * fills its header, makes the student's folder when asked, saves and hands over the session, and
 * records a key row. Afterwards it writes the key owner-only, warns when the key lies in the
 * sessions folder, and writes the default rubric. A failure inside the loop is recorded and the
 * loop goes on.
 */
#include "model/classwork/class_creation.h"

#include <filesystem>
#include <memory>
#include <random>
#include <utility>

#include "model/classwork/answer_places.h"
#include "model/classwork/class_key.h"
#include "model/classwork/roster_check.h"
#include "model/classwork/rubric_file.h"
#include "model/report/session_text_record.h"
#include "session/file_replacement.h"
#include "session/session_file.h"

namespace {

std::vector<std::string> ProblemTexts(const std::vector<RosterProblem>& problems) {
  std::vector<std::string> texts;
  texts.reserve(problems.size());
  for (const RosterProblem& problem : problems) texts.push_back(ProblemText(problem));
  return texts;
}

std::string LineProblem(int line, const char* message) {
  return ProblemText({line, message});
}

// The default rubric beside the key, unless the supervisor keeps one there already.
void WriteDefaultRubric(ClassOutcome& outcome) {
  outcome.RubricPath = RubricPathBeside(outcome.KeyPath);
  std::error_code error;
  if (std::filesystem::exists(outcome.RubricPath, error)) return;
  outcome.RubricWritten = static_cast<bool>(ReplaceFileWith(
      outcome.RubricPath, RubricJson(Rubric{}), RealFileCalls(), OwnerOnlyFileMode));
  if (!outcome.RubricWritten)
    outcome.Problems.push_back("the rubric file " + outcome.RubricPath + " could not be written");
}

}  // namespace

ClassOutcome CreateClass(const ClassRequest& request, const ClassProgress& progress) {
  ClassOutcome outcome;
  // A given seed repeats the draws; otherwise random_device supplies one, which is kept in the
  // outcome either way.
  outcome.Seed = request.Seed ? *request.Seed : std::random_device()();
  const std::string& folder = request.SessionFolder;
  outcome.KeyPath =
      request.KeyPath.empty() ? DefaultClassKeyPath(request.RosterPath) : request.KeyPath;
  const Roster roster = LoadRoster(request.RosterPath);
  outcome.Students = static_cast<int>(roster.Rows.size());
  const CheckedRoster checked = CheckRoster(
      roster, folder,
      {request.Vary, outcome.Seed, request.Replace, request.FolderPerStudent, request.Now});
  outcome.Problems = ProblemTexts(checked.Problems);
  // Any roster problem returns before anything is written, with Created still 0.
  if (!outcome.Problems.empty()) return outcome;
  std::error_code error;
  std::filesystem::create_directories(folder, error);  // a new class gets its folder
  // create_directories may fail or meet a file of that name; is_directory checks the result either
  // way.
  if (!std::filesystem::is_directory(folder, error)) {
    outcome.Problems.push_back("the session folder " + folder + " cannot be made");
    return outcome;
  }

  // Each session starts from a record as the creation screen holds it when first shown: all
  // zero bytes, then reset, so that a session's bytes depend on its own row only.
  std::vector<std::string> keyRows;
  for (const ClassMember& member : checked.Members) {
    const auto record = std::make_unique<TSessionRecord>();
    ResetSession(*record);
    FillSessionHeader(*record, member.Entries);  // accepted when checked
    // The student's folder is theirs before their session file is made in it, so that the file
    // takes the folder's rights.
    const std::string memberFolder =
        request.FolderPerStudent ? folder + "/" + member.Folder : folder;
    StudentFolder student;
    if (request.FolderPerStudent) {
      // The login when the roster gives one, else the member's folder name.
      const std::string login = member.Login.empty() ? member.Folder : member.Login;
      student = MakeStudentFolder(memberFolder, login, request.Supervisors, request.Accounts);
      outcome.Folders.push_back(
          StudentFolderText(memberFolder, login, request.Supervisors, student));
    }
    // HandOver runs only when SaveSession succeeded, and a key row is added only when both
    // succeed; without folders per student, student stays default-constructed.
    if (SaveSession(memberFolder, *record) &&
        HandOver(*SessionFileName(memberFolder, record->SessionReference.Text()), student)) {
      ++outcome.Created;
      keyRows.push_back(ClassKeyRow(*record, member.Contact));
    } else {
      outcome.Problems.push_back(LineProblem(member.Line, SessionFileFailedMessage));
    }
    // The text record is tried even when the session failed; its own failure is a separate problem
    // on the same roster line.
    if (request.TextRecords &&
        !WriteSessionTextRecord(memberFolder, TextRecordEntries(member.Entries, *record)))
      outcome.Problems.push_back(LineProblem(member.Line, TextRecordFailedMessage));
    // Reports sessions written so far, which lags the rows handled once one fails: 3 of 10 after
    // the fourth row when one has failed.
    if (progress) progress(outcome.Created, outcome.Students);
  }
  // The key is written even when some sessions failed, and it holds only the rows of sessions
  // written.
  if (!ReplaceFileWith(outcome.KeyPath, ClassKeyText(keyRows), RealFileCalls(),
                       OwnerOnlyFileMode)) {
    outcome.Problems.push_back("the key file " + outcome.KeyPath + " could not be written");
  } else if (std::string warning = KeyPlaceWarning(outcome.KeyPath, folder); !warning.empty()) {
    outcome.Warnings.push_back(std::move(warning));
  }
  // The rubric is written last, beside the chosen KeyPath, even when writing the key failed.
  WriteDefaultRubric(outcome);
  return outcome;
}
