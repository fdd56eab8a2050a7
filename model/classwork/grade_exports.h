#pragma once

#include <string>
#include <vector>

#include "model/classwork/class_key.h"
#include "model/classwork/class_marking.h"
#include "model/classwork/rubric.h"

// The scored marks of a class as the learning platforms import grades: CSV in UTF-8, comma-
// separated, fields quoted where they hold a comma, a quote or a line end, lines ended by a line
// feed. Each student is found by their session reference in the class key's contacts; one
// without an email and without a student ID is left out, never guessed. The grade is the points
// scaled to the grade item's maximum (StudentScore::Grade).

// Moodle's grade import: "Email address,ID number,<grade item>,<grade item> feedback", then a
// row per student: email, student ID, grade, feedback.
std::string MoodleGradesCsv(const ClassMarks& marks, const Rubric& rubric,
                            const ClassKeyContacts& contacts);

// Canvas' gradebook import: "Student,ID,SIS User ID,SIS Login ID,Section,<grade item>", the
// "    Points Possible" row with the grade item's maximum (where Canvas' own export puts it),
// then a row per student: name, an empty Canvas ID, student ID, email, section, grade.
std::string CanvasGradesCsv(const ClassMarks& marks, const Rubric& rubric,
                            const ClassKeyContacts& contacts);

// The students the grade files leave out, in the marks' order: "ABC01 (Ann Lee)".
std::vector<std::string> StudentsWithoutContact(const ClassMarks& marks,
                                                const ClassKeyContacts& contacts);
