/*
 * Turns one student's marks into points, a grade and feedback by the rubric. ScoreStudent feeds
 * the rules in a fixed order into a Tally. The Tally adds earned and possible points and keeps one
 * clause for each rule worth more than zero. Finish then works out the percent and the grade and
 * joins the clauses into one sentence. Rules judged measurement by measurement go through
 * MeasurementRule, which counts the passes and names the failures. ScoreClass stores a score on
 * each student in place.
 */
#include "model/classwork/rubric_scoring.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>
#include <vector>

#include "model/classwork/marks_text.h"
#include "model/text/number_text.h"

namespace {

constexpr double Hundred = 100.0;

// The clauses of the feedback and the points, gathered rule by rule.
class Tally {
 public:
  // Adds the rule's points `earned` times out of `possible` times; a rule worth nothing says
  // nothing.
  void Rule(double points, int earned, int possible, const std::string& clause) {
    // A rule worth zero or less adds nothing to Points, Possible or the feedback, so it moves
    // neither the grade nor the percent.
    if (points <= 0) return;
    score_.Points += points * earned;
    score_.Possible += points * possible;
    if (!clause.empty()) clauses_.push_back(clause);
  }

  StudentScore Finish(double gradeMaximum) {
    // When no rule gives points, Possible stays 0 and Percent and Grade stay 0 instead of dividing
    // by zero.
    if (score_.Possible > 0) {
      score_.Percent = score_.Points / score_.Possible * Hundred;
      // Rounds to two decimals by scaling by 100, rounding and scaling back: 7 of 9 points with a
      // maximum of 20 gives 1555.55…, which rounds to 1556 and becomes 15.56.
      score_.Grade = std::round(score_.Points / score_.Possible * gradeMaximum * Hundred) / Hundred;
    }
    for (std::size_t i = 0; i < clauses_.size(); ++i)
      score_.Feedback += (i == 0 ? "" : "; ") + clauses_[i];
    if (!score_.Feedback.empty()) {
      // Only the first character is upper-cased; a feedback that opens with a digit, as in "3 of
      // 10 measurements analysed", keeps it as it is.
      score_.Feedback[0] = static_cast<char>(std::toupper(score_.Feedback[0]));
      score_.Feedback += ".";
    }
    return score_;
  }

 private:
  StudentScore score_;
  std::vector<std::string> clauses_;
};

// "measurement 3" or "measurements 3, 5".
std::string MeasurementList(const std::vector<int>& measurements) {
  std::string text = measurements.size() == 1 ? "measurement " : "measurements ";
  for (std::size_t i = 0; i < measurements.size(); ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(measurements[i]);
  return text;
}

// A rule each marked measurement passes or not: the measurements that fail it are named.
template <typename Passes>
void MeasurementRule(Tally& tally, double points, std::span<const MeasurementMarks> marked,
                     int possible, const std::string& failing, Passes passes) {
  std::vector<int> failed;
  for (const MeasurementMarks& m : marked)
    if (!passes(m)) failed.push_back(m.Measurement);
  // Earned counts passes among the marked measurements, while possible is the rubric's count, so
  // measurements never analysed fail without being named: 3 marked, 1 failing and 10 possible give
  // 2 of 10.
  const int earned = static_cast<int>(marked.size() - failed.size());
  tally.Rule(points, earned, possible, failed.empty() ? "" : failing + MeasurementList(failed));
}

bool Within(std::optional<double> value, std::optional<double> reference, double percent) {
  const auto difference = RelativeDifference(value, reference);
  // A missing value or reference, or a reference of 0, is never within; the sign is dropped, so 5
  // % above and 5 % below both pass a 5 % tolerance.
  return difference && std::abs(*difference) * Hundred <= percent;
}

}  // namespace

StudentScore ScoreStudent(const StudentMarks& student, const Rubric& rubric) {
  Tally tally;
  const int possible = rubric.MeasurementsMarked;
  tally.Rule(rubric.SamplePrepared, student.SamplePrepared ? 1 : 0, 1,
             student.SamplePrepared ? "sample prepared" : "sample not prepared");

  // Only the first MeasurementsMarked analysed measurements are judged; with 12 analysed and 10
  // marked, the last two are ignored by every rule.
  const std::span<const MeasurementMarks> marked(
      student.Measurements.data(),
      std::min(student.Measurements.size(), static_cast<std::size_t>(possible)));
  const int analysed = static_cast<int>(marked.size());
  tally.Rule(
      rubric.MeasurementAnalysed, analysed, possible,
      std::to_string(analysed) + " of " + std::to_string(possible) + " measurements analysed");

  int near = 0;
  for (const MeasurementMarks& m : marked)
    if (Within(m.StudentLifetimeNs, m.BestFitLifetimeNs, rubric.LifetimeTolerancePercent)) ++near;
  // Points count out of possible but the clause counts out of analysed; with nothing analysed the
  // rule still adds its possible points but says nothing.
  tally.Rule(rubric.LifetimeNearBestFit, near, possible,
             marked.empty()
                 ? ""
                 : std::to_string(near) + " of " + std::to_string(analysed) + " lifetimes within " +
                       ShortestText(rubric.LifetimeTolerancePercent) + " % of the best fit");

  const std::string band =
      ShortestText(rubric.ChiSquaredLow) + ".." + ShortestText(rubric.ChiSquaredHigh);
  MeasurementRule(tally, rubric.ChiSquaredInBand, marked, possible,
                  "chi-squared outside " + band + " in ", [&](const MeasurementMarks& m) {
                    // The band includes both of its ends.
                    return m.StudentChiSquared >= rubric.ChiSquaredLow &&
                           m.StudentChiSquared <= rubric.ChiSquaredHigh;
                  });
  MeasurementRule(tally, rubric.TemperatureWaitedFor, marked, possible,
                  "temperature not waited for in ",
                  [](const MeasurementMarks& m) { return m.TemperatureWaitedFor; });
  MeasurementRule(tally, rubric.BelowPileUp, marked, possible, "pile-up in ",
                  [](const MeasurementMarks& m) { return m.BelowPileUp; });

  const std::optional<double> energy = student.Fit.ActivationEnergy;
  const bool energyNear =
      Within(energy, student.TrueActivationEnergy, rubric.ActivationEnergyTolerancePercent);
  // With no fitted energy, Within fails on the missing value, so this clause goes with no points.
  std::string energyClause = "no activation energy yet";
  if (energy) {
    // The distance is shown as an unsigned whole percent of the true value.
    const auto difference = RelativeDifference(energy, student.TrueActivationEnergy);
    energyClause =
        energyNear
            ? "activation energy within " + ShortestText(rubric.ActivationEnergyTolerancePercent) +
                  " % of the true value"
            : "activation energy " + DecimalText(std::abs(difference.value_or(0)) * Hundred, 0) +
                  " % from the true value";
  }
  tally.Rule(rubric.ActivationEnergy, energyNear ? 1 : 0, 1, energyClause);
  return tally.Finish(rubric.GradeMaximum);
}

void ScoreClass(ClassMarks& marks, const Rubric& rubric) {
  for (StudentMarks& student : marks.Students) student.Score = ScoreStudent(student, rubric);
}
