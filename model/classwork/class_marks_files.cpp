/*
 * Writes a class's marks as marks.csv and marks.html, and chains a whole run. MarkClassFolder
 * marks the sessions folder, scores it by the rubric and hands the marks to WriteClassMarks. The
 * outcome keeps the marks whatever happens, so they can be shown even when nothing was written.
 */
#include "model/classwork/class_marks_files.h"

#include <filesystem>
#include <utility>

#include "model/classwork/marks_csv.h"
#include "model/classwork/marks_html.h"
#include "model/classwork/rubric_scoring.h"
#include "session/file_replacement.h"

MarkingOutcome WriteClassMarks(ClassMarks marks, const std::string& outFolder) {
  MarkingOutcome outcome;
  outcome.Marks = std::move(marks);
  // A folder problem is checked first, so it is reported even when the marking was also cancelled.
  if (!outcome.Marks.FolderProblem.empty()) {
    outcome.Problem = outcome.Marks.FolderProblem;
    return outcome;
  }
  if (outcome.Marks.Cancelled) {
    outcome.Problem = "Marking cancelled. No marks were written.";
    return outcome;
  }
  const std::filesystem::path out(outFolder);
  // Both paths are set before writing, so they name the intended files even when writing fails.
  outcome.CsvPath = (out / MarksCsvName).string();
  // The CSV is written first; if that fails, the HTML is not tried, and if the HTML fails, the new
  // CSV stays.
  outcome.HtmlPath = (out / MarksHtmlName).string();
  // The marks hold the true lifetimes: for the supervisor's eyes only.
  if (!ReplaceFileWith(outcome.CsvPath, MarksCsv(outcome.Marks), RealFileCalls(),
                       OwnerOnlyFileMode) ||
      !ReplaceFileWith(outcome.HtmlPath, MarksHtml(outcome.Marks), RealFileCalls(),
                       OwnerOnlyFileMode))
    outcome.Problem = "The marks could not be written to " + outFolder + ".";
  return outcome;
}

MarkingOutcome MarkClassFolder(const std::string& sessionFolder, const std::string& outFolder,
                               const Rubric& rubric, const MarkingRequest& request) {
  // Zero workers gives one per core. With no progress callback, this run cannot be cancelled.
  ClassMarks marks = MarkClass(sessionFolder, 0, {}, request);
  ScoreClass(marks, rubric);
  return WriteClassMarks(std::move(marks), outFolder);
}
