#include "mark_command.h"

#include <iostream>

#include "model/classwork/answer_places.h"
#include "model/classwork/class_marks_files.h"

int MarkClassCommand(const std::string& sessionFolder, const std::string& keyFile,
                     const std::string& outFolder) {
  const MarksPlace place = ChooseMarksPlace(sessionFolder, keyFile, outFolder);
  for (const std::string& warning : place.Warnings) std::cerr << warning << "\n";
  const MarkingOutcome outcome = MarkClassFolder(sessionFolder, place.Folder);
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
