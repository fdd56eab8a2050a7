#include "model/classwork/global_energy.h"

#include <chrono>

#include "model/advanced/global_fit.h"
#include "model/advanced/session_decays.h"
#include "model/results/notebook_reading.h"

GlobalEnergy GlobalEnergyOf(const TSessionRecord& record, std::string_view notebookText) {
  const auto start = std::chrono::steady_clock::now();
  const Notebook notebook = ParseNotebook(notebookText, record.SessionReference.Utf8());
  const std::optional<GlobalFit> fit = FitGlobally(LinkedDecays(record, notebook), true);
  GlobalEnergy energy;
  if (fit) {
    energy.ActivationEnergy = fit->ActivationEnergy;
    energy.Sigma = fit->ActivationEnergySigma;
    energy.IntervalLow = fit->IntervalLow;
    energy.IntervalHigh = fit->IntervalHigh;
  }
  energy.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return energy;
}
