#pragma once

#include <string>

// A student's points by the rubric (rubric.h), with the grade they give and the feedback that
// says what earned them.
struct StudentScore {
  double Points = 0.0;
  double Possible = 0.0;  // the rubric's full points
  double Percent = 0.0;   // of the possible points
  double Grade = 0.0;     // the points scaled to the grade item's maximum, to two decimals
  std::string Feedback;   // a few plain clauses, one per rule that gives points
};
