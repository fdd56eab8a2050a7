#pragma once

#include <string>

#include "model/classwork/class_marking.h"
#include "model/classwork/rubric.h"

constexpr const char* MarksCsvName = "marks.csv";
constexpr const char* MarksHtmlName = "marks.html";

struct MarkingOutcome {
  ClassMarks Marks;
  std::string CsvPath;
  std::string HtmlPath;
  std::string Problem;  // why the marks were not written; empty when both files were
};

// Writes the marks as marks.csv and marks.html into the output folder, readable by their owner
// only, each replacing an older one only once it is complete. Marks of a folder that could not be
// read, or of a cancelled marking, write nothing and say why. Files that could not be marked are
// listed in the marks, not a problem.
MarkingOutcome WriteClassMarks(ClassMarks marks, const std::string& outFolder);

// Marks every session file of the sessions folder (with the global fits when asked), scores each
// student by the rubric (rubric_scoring.h) and writes the marks into the output folder.
MarkingOutcome MarkClassFolder(const std::string& sessionFolder, const std::string& outFolder,
                               const Rubric& rubric, const MarkingRequest& request = {});
