#pragma once

#include <string>

#include "model/classwork/class_marking.h"

constexpr const char* MarksCsvName = "marks.csv";
constexpr const char* MarksHtmlName = "marks.html";

struct MarkingOutcome {
  ClassMarks Marks;
  std::string CsvPath;
  std::string HtmlPath;
  std::string Problem;  // why the marks were not written; empty when both files were
};

// Marks every session file of the sessions folder and writes marks.csv and marks.html into the
// output folder, each replacing an older one only once it is complete. Files that cannot be
// marked are listed in the marks, not a problem.
MarkingOutcome MarkClassFolder(const std::string& sessionFolder, const std::string& outFolder);
