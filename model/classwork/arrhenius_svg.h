#pragma once

#include <string>

#include "model/classwork/student_marks.h"

// The student's Arrhenius plot as an inline SVG element: ln(1/τ) (τ in s) against 1000/T
// (T in K) with ticks and axis labels, the student's points, the line fitted to them and the
// session's true line (dashed). Empty when there is nothing to draw.
std::string ArrheniusSvg(const StudentMarks& student);
