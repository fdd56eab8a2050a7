#pragma once

#include <string>

#include "model/classwork/class_marking.h"

// The class's marks as one self-contained HTML page (no scripts, nothing fetched): the class
// table, the files that could not be read, then a section per student with what is done, the
// Arrhenius plot as inline SVG and the table of the analysed measurements. A print stylesheet
// starts each student on a new page. Every text from the files is escaped.
std::string MarksHtml(const ClassMarks& marks);
