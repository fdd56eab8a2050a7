#pragma once

#include <string>

#include "model/classwork/class_marking.h"

// The class's marks as comma-separated text: a header row, then for each student (in file
// order) a row per analysed measurement and one row with the measurement empty that holds the
// activation energies and the points by the rubric with their feedback (empty on the
// measurement rows, and where the marks were not scored), and last the flags of its true values
// (where the file differs from the class key, or that there was no key); then a row for each file
// that could not be marked, its name in the reference column and "not marked: " and the reason in
// the notes. When the marking asked for the global fits, every line ends in four more cells: the
// student's global Ea, its standard error and its 95 % interval (kJ/mol), filled on the student's
// row where the decays could be fitted. Numbers have "." as the decimal point whatever the locale;
// a field holding a comma, a quote or a line end is quoted. Lines end in a line feed.
std::string MarksCsv(const ClassMarks& marks);
