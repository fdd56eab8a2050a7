/*
 * Computes one session's global activation energy for class marking: the notebook text is parsed,
 * its temperatures are linked to the record's decays, the decays are fitted together, and the
 * result is copied out.
 */
#include "model/classwork/global_energy.h"

#include <chrono>

#include "model/advanced/advanced_text.h"
#include "model/advanced/global_fit.h"
#include "model/advanced/session_decays.h"
#include "model/results/notebook_reading.h"

GlobalEnergy GlobalEnergyOf(const TSessionRecord& record, std::string_view notebookText) {
  // The clock starts before parsing, so Seconds also counts the notebook reading, the linking and
  // the report text, not only the fit.
  const auto start = std::chrono::steady_clock::now();
  const Notebook notebook = ParseNotebook(notebookText, record.SessionReference.Utf8());
  const LinkedSession linked = LinkedDecays(record, notebook);
  const GlobalFitOutcome outcome = FitGlobally(linked.Decays, true);
  const std::optional<GlobalFit>& fit = outcome.Fit;
  GlobalEnergy energy;
  energy.Report = FitReportText(outcome, linked, true);
  // The report is written either way; the failure text is set only when there is no fit, and then
  // every number stays empty.
  if (!fit) energy.Failure = GlobalFitText(outcome);
  if (fit) {
    energy.Goodness = fit->Goodness;
    energy.ActivationEnergy = fit->ActivationEnergy;
    energy.Sigma = fit->ActivationEnergySigma;
    energy.IntervalLow = fit->IntervalLow;
    energy.IntervalHigh = fit->IntervalHigh;
  }
  energy.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return energy;
}
