/*
 * Formats a problem, prefixed by its line unless that line is 0.
 */
#include "model/classwork/roster_problem.h"

std::string ProblemText(const RosterProblem& problem) {
  if (problem.Line == 0) return problem.Message;
  return "line " + std::to_string(problem.Line) + ": " + problem.Message;
}
