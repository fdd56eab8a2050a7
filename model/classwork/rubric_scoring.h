#pragma once

#include "model/classwork/class_marking.h"
#include "model/classwork/rubric.h"
#include "model/classwork/student_score.h"

// The rubric applied to a student's marks: points for the sample, then for each of the first
// MeasurementsMarked analysed measurements (analysed, lifetime near the best fit, chi-squared in
// the band, temperature waited for, below pile-up), then for the activation energy. The possible
// points count every measurement the rubric marks, done or not. The feedback leaves out the
// rules that give no points, e.g. "Sample prepared; 3 of 10 measurements analysed; 2 of 3
// lifetimes within 5 % of the best fit; chi-squared outside 0.5..2 in measurement 3; activation
// energy within 10 % of the true value."
StudentScore ScoreStudent(const StudentMarks& student, const Rubric& rubric);

// Scores every student of the class.
void ScoreClass(ClassMarks& marks, const Rubric& rubric);
