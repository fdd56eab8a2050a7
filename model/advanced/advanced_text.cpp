/*
 * Turns the advanced analysis's results into table cells and sentences, for the screen and a
 * screen reader alike. Helpers in the anonymous namespace format single values and sentences. The
 * public functions assemble them into the comparison table, the global fit or its failure, the fit
 * report and the two plot descriptions. Sentences after the first start with a space so they can
 * be joined directly, and FitReportText strips just one leading space from the joined text.
 * Functions taking a GlobalFitOutcome test Fit first and fall back to a failure text, so callers
 * need no check of their own.
 */
#include "model/advanced/advanced_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/advanced/linked_arrhenius.h"
#include "model/results/results_text.h"
#include "model/text/fixed_point_text.h"

namespace {

// Ea and its interval in kJ/mol: to a thousandth, finer than a tenth of a typical session's
// standard error (a few hundredths).
constexpr int EnergyDecimals = 3;

// Every energy in these texts (Ea, its standard error, the interval ends and restart points)
// passes through here, so all of them share the same three decimals.
std::string Energy(double value) {
  return FixedPointText(value, EnergyDecimals);
}

std::string Measurement(int m) {
  return "Measurement " + std::to_string(m);
}

// "4.812 ± 0.010", with "(scaled by the deviance ± 0.034)" where the fit is far off; an empty
// text where the likelihood found no lifetime.
std::string LikelihoodLifetime(const std::optional<LifetimeFit>& fit) {
  // An absent fit gives an empty cell rather than a zero, so a lifetime that was not found is
  // never shown as a number.
  if (!fit) return {};
  std::string text = FixedPointText(fit->LifetimeNs, 3) + " ± " + FixedPointText(fit->SigmaNs, 3);
  // The scaled error is added beside the computed one, not put in its place. For example, a sigma
  // of 0.010 with an ErrorScale of 3.4 adds "± 0.034".
  if (IsFar(fit->Goodness))
    text += " (scaled by the deviance ± " +
            FixedPointText(fit->SigmaNs * ErrorScale(fit->Goodness), 3) + ")";
  return text;
}

// "1650 / 1633": the lone fit's deviance over its expectation.
std::string DevianceCell(const std::optional<LifetimeFit>& fit) {
  if (!fit) return {};
  // Whole numbers here, coarser than GoodnessText's one decimal, keep the table column narrow.
  return FixedPointText(fit->Goodness.Deviance, 0) + " / " +
         FixedPointText(fit->Goodness.Expected, 0);
}

// "95 % interval 6.101 to 6.322 kJ/mol", a side without an end said as such.
std::string IntervalText(const GlobalFit& fit) {
  const std::optional<double>& low = fit.IntervalLow;
  const std::optional<double>& high = fit.IntervalHigh;
  // LargestEnergy is the search's reach. When an end was not found, the text names this reach in
  // place of a number.
  const std::string reach = FixedPointText(LargestEnergy, 0);
  // Both ends are checked first, then each one-sided case; the last return covers an interval with
  // neither end found.
  if (low && high) return "95 % interval " + Energy(*low) + " to " + Energy(*high) + " kJ/mol";
  if (low)
    return "95 % interval from " + Energy(*low) + " kJ/mol, no upper end found below " + reach +
           " kJ/mol";
  if (high)
    return "95 % interval up to " + Energy(*high) + " kJ/mol, no lower end found above -" + reach +
           " kJ/mol";
  return "95 % interval: no end found within ±" + reach + " kJ/mol";
}

// Sums the counts over the inclusive DecayLow..DecayHigh range and keeps the largest single count.
// The total is 64-bit, because many 32-bit channels can together exceed the 32-bit range.
std::string DecayText(const MeasuredDecay& decay, double lifetimeNs) {
  std::int64_t counts = 0;
  std::int32_t highest = 0;
  for (int c = decay.DecayLow; c <= decay.DecayHigh; ++c) {
    counts += decay.Decay[c];
    highest = std::max(highest, decay.Decay[c]);
  }
  return " " + Measurement(decay.Measurement) + ", " + FixedPointText(decay.TemperatureC, 2) +
         " °C: " + std::to_string(counts) + " counts in channels " +
         std::to_string(decay.DecayLow) + " to " + std::to_string(decay.DecayHigh) + ", at most " +
         std::to_string(highest) + " in one; the law's lifetime " + FixedPointText(lifetimeNs, 3) +
         " ns.";
}

// The global deviance and, when far, what it means and Ea's error scaled by it.
std::string GlobalGoodnessText(const GlobalFit& fit) {
  // This has no leading space because it is the first sentence of a report with a fit.
  std::string text = "All decays: " + GoodnessText(fit.Goodness) + ".";
  // When the deviance is far from its expectation, both the computed and the scaled standard error
  // of Ea are given, so the reader can compare them.
  if (IsFar(fit.Goodness))
    text +=
        " The model does not describe the decays together well: check the prompts, the "
        "ranges and the temperatures. Standard error of Ea as computed ± " +
        Energy(fit.ActivationEnergySigma) + " kJ/mol, scaled by the deviance ± " +
        Energy(fit.ActivationEnergySigma * ErrorScale(fit.Goodness)) + " kJ/mol.";
  return text;
}

std::string DecayGoodnessText(const GlobalDecayFit& decay) {
  // The leading space joins this sentence onto the one before it in FitReportText.
  std::string text =
      " " + Measurement(decay.Measurement) + ": " + GoodnessText(decay.Goodness) + ".";
  if (IsFar(decay.Goodness))
    text += " The model does not describe decay " + std::to_string(decay.Measurement) +
            " well: check the prompt and the ranges.";
  return text;
}

// Every note except TemperatureMoved is treated as being about pulses or pile-up. FitReportText
// drops those notes when the pile-up is not in the model.
bool AboutPileUp(LinkedNote note) {
  return note != LinkedNote::TemperatureMoved;
}

}  // namespace

// The titles follow the same order as the cells from ComparisonCells, so the two must change
// together.
std::vector<std::string> ComparisonColumnTitles() {
  return {"No.",
          "T / °C",
          "Saved τ / ns",
          "Chi²",
          "ML τ / ns, pile-up",
          "ML τ / ns, no pile-up",
          "Deviance / expected",
          "Conv. / pulse"};
}

// The saved lifetime and chi² use three decimals and conversions per pulse four. The deviance
// column reads only the fit with the pile-up in the model.
std::vector<std::string> ComparisonCells(const LifetimeComparison& row) {
  return {std::to_string(row.Measurement),        FixedPointText(row.TemperatureC, 2),
          FixedPointText(row.SavedLifetimeNs, 3), FixedPointText(row.SavedChiSquared, 3),
          LikelihoodLifetime(row.WithPileUp),     LikelihoodLifetime(row.WithoutPileUp),
          DevianceCell(row.WithPileUp),           FixedPointText(row.ConversionsPerPulse, 4)};
}

std::string GoodnessText(const GoodnessOfFit& fit) {
  // The spread is the square root of the variance. For example, a Variance of 3260.4 is shown as
  // "± 57.1".
  return "deviance " + FixedPointText(fit.Deviance, 1) + ", expected " +
         FixedPointText(fit.Expected, 1) + " ± " + FixedPointText(std::sqrt(fit.Variance), 1);
}

std::string GlobalFitText(const GlobalFit& fit) {
  return "Ea = " + Energy(fit.ActivationEnergy) + " ± " + Energy(fit.ActivationEnergySigma) +
         " kJ/mol, " + IntervalText(fit) + ". Lifetime at " +
         FixedPointText(fit.LowestTemperatureC, 2) +
         " °C: " + FixedPointText(fit.LifetimeAtLowestNs, 3) + " ns.";
}

std::string GlobalFitText(const GlobalFitOutcome& outcome) {
  if (outcome.Fit) return GlobalFitText(*outcome.Fit);
  // An outcome holding neither a fit nor a failure is reported as too few decays.
  return FailureText(outcome.Failure.value_or(GlobalFitFailure::TooFewDecays));
}

std::string FailureText(GlobalFitFailure failure) {
  switch (failure) {
    case GlobalFitFailure::TooFewDecays:
      return std::string("Cannot fit: too few decays. ") + TooFewLifetimesText;
    case GlobalFitFailure::TemperaturesTooClose:
      return std::string("Cannot fit: temperatures too close. ") + TemperaturesTooCloseText;
    case GlobalFitFailure::NoCurvature:
      return "Cannot fit: no curvature. The deviance does not rise on both sides of its least, "
             "so Ea has no standard error: check the decays and their ranges.";
    case GlobalFitFailure::AtBound:
      // The text quotes the search bounds from their constants, so it stays right if those bounds
      // change.
      return "Cannot fit: a parameter at its bound. The search ran to the end of its range (Ea "
             "within ±" +
             FixedPointText(LargestEnergy, 0) +
             " kJ/mol, the lifetime at the lowest temperature within " +
             FixedPointText(ShortestLowestLifetime, 3) + " to " +
             FixedPointText(LongestLowestLifetime, 0) +
             " ns) without finding a least: check the decays and their temperatures.";
    case GlobalFitFailure::NotFinite:
      return "Cannot fit: the deviance has no finite value at the decays' lifetimes.";
  }
  // Reached only for a value outside the cases listed above; it gives an empty text.
  return {};
}

std::string LeftOutText(const LeftOutDecay& decay) {
  const std::string who = Measurement(decay.Measurement);
  switch (decay.Reason) {
    case LeftOutReason::TimingDiffers:
      return who +
             " left out: prompt and decay recorded with different TAC range, multiplier or "
             "delays.";
    case LeftOutReason::NoTemperature:
      return who + " left out: its temperature was not recorded (no notebook).";
    case LeftOutReason::NotFittable:
      return who + " cannot be fitted: no calibration, counts or prompt in its ranges.";
    case LeftOutReason::CannotFitAlone:
      return who + " cannot be fitted: alone, its lifetime finds no least within 0.1 to 100 ns.";
  }
  return {};
}

std::string LinkedNoteText(const LinkedDecayNote& note) {
  const std::string who = Measurement(note.Measurement);
  switch (note.Note) {
    case LinkedNote::TemperatureMoved:
      return who + ": the temperature moved while counting; kept at the middle of its range.";
    case LinkedNote::DecayPulsesFromFrequency:
      return who +
             ": the decay's lamp pulses taken as lamp frequency × counting time (conversions per "
             "pulse not recorded).";
    case LinkedNote::PromptPulsesFromFrequency:
      return who +
             ": the prompt's lamp pulses taken as lamp frequency × counting time (conversions "
             "per pulse not recorded).";
    case LinkedNote::DecayPileUpNotModelled:
      return who +
             ": the decay's pile-up cannot be modelled (its lamp pulses were not recorded); its "
             "counts are taken as they are.";
    case LinkedNote::PromptPileUpNotModelled:
      return who +
             ": the prompt's pile-up cannot be modelled (its lamp pulses were not recorded); its "
             "counts are taken as they are.";
  }
  return {};
}

std::string FitReportText(const GlobalFitOutcome& outcome, const LinkedSession& linked,
                          bool pileUp) {
  // Sentences from the fit come first; left-out decays and notes follow even when there is no fit,
  // so a failed fit still says which decays were dropped and why.
  std::vector<std::string> sentences;
  if (const std::optional<GlobalFit>& fit = outcome.Fit) {
    sentences.push_back(GlobalGoodnessText(*fit));
    for (const GlobalDecayFit& decay : fit->Decays) sentences.push_back(DecayGoodnessText(decay));
    for (const double energy : fit->Restarts)
      sentences.push_back(" A lower deviance was found along the profile at Ea = " +
                          Energy(energy) + " kJ/mol: the fit was started again from there.");
  }
  // Decays left out while linking are listed before those the global fit itself left out.
  for (const LeftOutDecay& decay : linked.LeftOut) sentences.push_back(" " + LeftOutText(decay));
  for (const LeftOutDecay& decay : outcome.LeftOut) sentences.push_back(" " + LeftOutText(decay));
  for (const LinkedDecayNote& note : linked.Notes)
    if (pileUp || !AboutPileUp(note.Note)) sentences.push_back(" " + LinkedNoteText(note));
  std::string text;
  for (const std::string& sentence : sentences) text += sentence;
  // Without a fit, the first sentence starts with a space, so that one space is removed. An empty
  // report stays empty.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string LinkedDecaysPlotText(const GlobalFitOutcome& outcome,
                                 const std::vector<MeasuredDecay>& decays) {
  if (!outcome.Fit) return "No decays fitted. " + GlobalFitText(outcome);
  const GlobalFit& fit = *outcome.Fit;
  const std::size_t count = fit.Decays.size();
  // Singular only for exactly one decay: "1 decay", but "3 decays".
  std::string text = (count == 1 ? std::string("1 decay") : std::to_string(count) + " decays") +
                     " with the global fit, counts on a logarithmic scale against time.";
  for (const GlobalDecayFit& fitted : fit.Decays) {
    // Each fitted decay is matched to its recorded one by measurement number. A fitted decay with
    // no match is skipped, so the text can describe fewer decays than the count states.
    const auto decay = std::find_if(decays.begin(), decays.end(), [&](const MeasuredDecay& d) {
      return d.Measurement == fitted.Measurement;
    });
    if (decay != decays.end()) text += DecayText(*decay, fitted.LifetimeNs);
  }
  return text;
}

std::string LinkedArrheniusPlotText(const GlobalFitOutcome& outcome, const ArrheniusFit& twoStep) {
  // GlobalFitText already turns a failed outcome into its "Cannot fit" text, so this line reads
  // correctly either way.
  std::string text = "Global fit: " + GlobalFitText(outcome);
  if (outcome.Fit) {
    text += " Linked lifetimes, ln(1/τ) against 1000/T:";
    for (const ArrheniusPoint& p : LinkedArrheniusPoints(*outcome.Fit))
      text += " " + Measurement(p.Measurement) +
              ", 1000/T = " + FixedPointText(p.InverseTemperature, 3) +
              ", ln(1/τ) = " + FixedPointText(p.LnRate, 3) + ".";
  }
  // The two-step line is reported whether or not the global fit succeeded: its summary when it was
  // fitted, otherwise its Missing text exactly as given.
  return text + " " +
         (twoStep.Fitted ? "Two-step line: " + FitSummaryText(twoStep) + "." : twoStep.Missing);
}
