#include "model/advanced/advanced_text.h"

#include <algorithm>
#include <cstdint>

#include "model/advanced/linked_arrhenius.h"
#include "model/results/results_text.h"
#include "model/text/fixed_point_text.h"

namespace {

// Ea and its interval in kJ/mol: to a thousandth, finer than a tenth of a typical session's
// standard error (a few hundredths).
constexpr int EnergyDecimals = 3;

std::string Energy(double value) {
  return FixedPointText(value, EnergyDecimals);
}

// "4.812 ± 0.010", or an empty text where the likelihood found no lifetime.
std::string LikelihoodLifetime(const std::optional<LifetimeFit>& fit) {
  if (!fit) return {};
  return FixedPointText(fit->LifetimeNs, 3) + " ± " + FixedPointText(fit->SigmaNs, 3);
}

// "95 % interval 6.101 to 6.322 kJ/mol", a side without an end said as such.
std::string IntervalText(const GlobalFit& fit) {
  const std::optional<double>& low = fit.IntervalLow;
  const std::optional<double>& high = fit.IntervalHigh;
  if (low && high) return "95 % interval " + Energy(*low) + " to " + Energy(*high) + " kJ/mol";
  if (low) return "95 % interval from " + Energy(*low) + " kJ/mol, no upper end found";
  if (high) return "95 % interval up to " + Energy(*high) + " kJ/mol, no lower end found";
  return "95 % interval: no end found";
}

std::string DecayText(const MeasuredDecay& decay, double lifetimeNs) {
  std::int64_t counts = 0;
  std::int32_t highest = 0;
  for (int c = decay.DecayLow; c <= decay.DecayHigh; ++c) {
    counts += decay.Decay[c];
    highest = std::max(highest, decay.Decay[c]);
  }
  return " Measurement " + std::to_string(decay.Measurement) + ", " +
         FixedPointText(decay.TemperatureC, 2) + " °C: " + std::to_string(counts) +
         " counts in channels " + std::to_string(decay.DecayLow) + " to " +
         std::to_string(decay.DecayHigh) + ", at most " + std::to_string(highest) +
         " in one; the law's lifetime " + FixedPointText(lifetimeNs, 3) + " ns.";
}

}  // namespace

std::vector<std::string> ComparisonColumnTitles() {
  return {"No.",
          "T / °C",
          "Saved τ / ns",
          "Chi²",
          "ML τ / ns, pile-up",
          "ML τ / ns, no pile-up",
          "Conv. / pulse"};
}

std::vector<std::string> ComparisonCells(const LifetimeComparison& row) {
  return {std::to_string(row.Measurement),           FixedPointText(row.TemperatureC, 2),
          FixedPointText(row.SavedLifetimeNs, 3),    FixedPointText(row.SavedChiSquared, 3),
          LikelihoodLifetime(row.WithPileUp),        LikelihoodLifetime(row.WithoutPileUp),
          FixedPointText(row.ConversionsPerPulse, 4)};
}

std::string GlobalFitText(const std::optional<GlobalFit>& fit) {
  if (!fit)
    return "Cannot fit: the global fit needs two or more fittable decays at different "
           "temperatures.";
  return "Ea = " + Energy(fit->ActivationEnergy) + " ± " + Energy(fit->ActivationEnergySigma) +
         " kJ/mol, " + IntervalText(*fit) + ". Lifetime at " +
         FixedPointText(fit->LowestTemperatureC, 2) +
         " °C: " + FixedPointText(fit->LifetimeAtLowestNs, 3) + " ns.";
}

std::string LinkedDecaysPlotText(const std::optional<GlobalFit>& fit,
                                 const std::vector<MeasuredDecay>& decays) {
  if (!fit) return "No decays fitted. " + GlobalFitText(fit);
  const std::size_t count = fit->Decays.size();
  std::string text = (count == 1 ? std::string("1 decay") : std::to_string(count) + " decays") +
                     " with the global fit, counts on a logarithmic scale against time.";
  for (const GlobalDecayFit& fitted : fit->Decays) {
    const auto decay = std::find_if(decays.begin(), decays.end(), [&](const MeasuredDecay& d) {
      return d.Measurement == fitted.Measurement;
    });
    if (decay != decays.end()) text += DecayText(*decay, fitted.LifetimeNs);
  }
  return text;
}

std::string LinkedArrheniusPlotText(const std::optional<GlobalFit>& fit,
                                    const ArrheniusFit& twoStep) {
  std::string text = "Global fit: " + GlobalFitText(fit);
  if (fit) {
    text += " Linked lifetimes, ln(1/τ) against 1000/T:";
    for (const ArrheniusPoint& p : LinkedArrheniusPoints(*fit))
      text += " Measurement " + std::to_string(p.Measurement) +
              ", 1000/T = " + FixedPointText(p.InverseTemperature, 3) +
              ", ln(1/τ) = " + FixedPointText(p.LnRate, 3) + ".";
  }
  return text + " " +
         (twoStep.Fitted ? "Two-step line: " + FitSummaryText(twoStep) + "." : twoStep.Missing);
}
