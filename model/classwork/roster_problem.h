#pragma once

#include <string>

// A problem found in a class roster, on a line of the file (the header is line 1; 0 when the
// problem belongs to no line, for example a file that cannot be read).
struct RosterProblem {
  int Line;
  std::string Message;
};

// "line 7: Invalid temperature.", or the bare message for line 0.
std::string ProblemText(const RosterProblem& problem);
