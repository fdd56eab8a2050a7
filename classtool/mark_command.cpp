/*
 * Runs a class marking in a fixed order: it chooses where the key and the marks go, reads the
 * key's contacts when grade files are asked for, then settles the marking key and the rubric. A
 * failure in any of these returns 1 before marking starts. MarkClassFolder then writes the marks,
 * the unmarked files and truth flags are reported, and the grade files are written last.
 */
#include "mark_command.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "model/classwork/answer_places.h"
#include "model/classwork/class_key.h"
#include "model/classwork/class_marks_files.h"
#include "model/classwork/grade_exports.h"
#include "model/classwork/rubric_file.h"
#include "model/classwork/truth_check.h"
#include "session/file_replacement.h"

namespace {

// The rubric to mark by, or none after saying why not.
std::optional<Rubric> RubricFor(const std::string& keyPath) {
  // Problem and Note are reported independently. The caller stops when the returned rubric is
  // empty.
  const SettledRubric rubric = SettleRubric(keyPath);
  if (!rubric.Problem.empty()) std::cerr << rubric.Problem << "\nNothing was marked.\n";
  if (!rubric.Note.empty()) std::cout << rubric.Note << "\n";
  return rubric.Used;
}

// Writes one grade file, owner-only like the marks; false after saying why not.
bool WriteGradeFile(const std::string& path, const std::string& text) {
  // Grade files get the same owner-only mode as the marks, through ReplaceFileWith.
  if (ReplaceFileWith(path, text, RealFileCalls(), OwnerOnlyFileMode)) return true;
  std::cerr << "The grades could not be written to " << path << ".\n";
  return false;
}

// The time the students' global fits took, added up (s).
double GlobalFitSeconds(const ClassMarks& marks) {
  double seconds = 0.0;
  // Students without a global result add nothing, so with no global fits the total is 0.
  for (const StudentMarks& student : marks.Students)
    if (student.Global) seconds += student.Global->Seconds;
  return seconds;
}

}  // namespace

int MarkClassCommand(const MarkRequest& request) {
  const MarksPlace place =
      ChooseMarksPlace(request.SessionFolder, request.KeyFile, request.OutFolder);
  for (const std::string& warning : place.Warnings) std::cerr << warning << "\n";
  // Grade files are wanted when either export path is given.
  const bool grades = !request.MoodleFile.empty() || !request.CanvasFile.empty();
  ClassKeyContacts contacts;
  if (grades) {
    // Contacts are read before marking, so a key without usable contacts stops the run before any
    // file is written.
    contacts = ReadClassKeyContacts(place.KeyPath);
    if (!contacts.Problem.empty()) {
      std::cerr << contacts.Problem << ": the grade files need its emails and ID numbers.\n"
                << "Nothing was marked.\n";
      return 1;
    }
  }
  MarkingKey key = SettleMarkingKey(place.KeyPath);
  if (!key.Problem.empty()) {
    std::cerr << key.Problem << "\nNothing was marked.\n";
    return 1;
  }
  // A note is only shown; marking goes on.
  if (!key.Note.empty()) std::cerr << key.Note << "\n";
  const std::optional<Rubric> rubric = RubricFor(place.KeyPath);
  if (!rubric) return 1;

  const MarkingOutcome outcome =
      MarkClassFolder(request.SessionFolder, place.Folder, *rubric,
                      MarkingRequest{.GlobalFit = request.GlobalFit, .Key = std::move(key.Key)});
  if (request.GlobalFit) {
    char seconds[32];
    // One decimal always fits the 32-byte buffer.
    std::snprintf(seconds, sizeof seconds, "%.1f", GlobalFitSeconds(outcome.Marks));
    std::cerr << "global fits: " << seconds << " s\n";
  }
  // Unreadable files and truth flags are listed even when a problem follows.
  for (const UnreadableFile& file : outcome.Marks.Unreadable)
    std::cerr << file.FileName << ": not marked, " << file.Problem << "\n";
  for (const StudentMarks& student : outcome.Marks.Students)
    for (const std::string& flag : student.TruthFlags) std::cerr << flag << "\n";
  if (!outcome.Problem.empty()) {
    std::cerr << outcome.Problem << "\n";
    return 1;
  }
  std::cerr << outcome.Marks.Students.size() << " sessions marked: " << outcome.CsvPath << ", "
            << outcome.HtmlPath << "\n";
  // Without grade files, the marks alone mean success.
  if (!grades) return 0;

  for (const std::string& student : StudentsWithoutContact(outcome.Marks, contacts))
    std::cerr << student << ": no email or ID number in the class key, left out of the grades\n";
  // With &=, both grade files are attempted even if the first fails. Either failure gives status
  // 1.
  bool written = true;
  if (!request.MoodleFile.empty())
    written &=
        WriteGradeFile(request.MoodleFile, MoodleGradesCsv(outcome.Marks, *rubric, contacts));
  if (!request.CanvasFile.empty())
    written &=
        WriteGradeFile(request.CanvasFile, CanvasGradesCsv(outcome.Marks, *rubric, contacts));
  return written ? 0 : 1;
}
