#include "mark_command.h"

#include <cstdio>
#include <iostream>

#include "model/classwork/answer_places.h"
#include "model/classwork/class_marks_files.h"

namespace {

double GlobalFitSeconds(const ClassMarks& marks) {
  double seconds = 0.0;
  for (const StudentMarks& student : marks.Students)
    if (student.Global) seconds += student.Global->Seconds;
  return seconds;
}

}  // namespace

int MarkClassCommand(const std::string& sessionFolder, const std::string& keyFile,
                     const std::string& outFolder, bool globalFit) {
  const MarksPlace place = ChooseMarksPlace(sessionFolder, keyFile, outFolder);
  for (const std::string& warning : place.Warnings) std::cerr << warning << "\n";
  const MarkingOutcome outcome =
      MarkClassFolder(sessionFolder, place.Folder, MarkingRequest{.GlobalFit = globalFit});
  if (globalFit) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", GlobalFitSeconds(outcome.Marks));
    std::cerr << "global fits: " << seconds << " s\n";
  }
  for (const UnreadableFile& file : outcome.Marks.Unreadable)
    std::cerr << file.FileName << ": not marked, " << file.Problem << "\n";
  if (!outcome.Problem.empty()) {
    std::cerr << outcome.Problem << "\n";
    return 1;
  }
  std::cerr << outcome.Marks.Students.size() << " sessions marked: " << outcome.CsvPath << ", "
            << outcome.HtmlPath << "\n";
  return 0;
}
