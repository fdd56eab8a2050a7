/*
 * Turns the login step and the record's saved flags into what session control enables, ticks and
 * focuses. It only reads the record, except PickMeasurement, which sets the current measurement in
 * memory.
 */
#include "model/control/session_offers.h"

#include <algorithm>

#include "session/session_record.h"

namespace {

// A saved step is ticked and offers View; an unsaved one offers only Go.
StepOffer Saved(bool done) {
  return {done, !done, done};
}

}  // namespace

SessionOffers OffersFor(const TSessionRecord& record, LoginStep step) {
  SessionOffers offers;
  if (step == LoginStep::Reference) {
    offers.Reference = true;
    offers.Focus = FirstControl::Reference;
    return offers;
  }
  if (step == LoginStep::Password) {
    offers.Password = true;
    offers.Focus = FirstControl::Password;
    return offers;
  }
  if (!record.SamplePrepared) {
    offers.Sample.Go = true;
    offers.Focus = FirstControl::PrepareSample;
    return offers;
  }
  // The prompt, decay and analysis rows are those of the record's current measurement.
  const int m = record.CurrentMeasurement;
  offers.Sample = Saved(true);
  offers.MeasurementChoice = true;
  offers.Measurement = m;
  offers.Prompt = Saved(record.PromptRecorded[m]);
  offers.Decay = Saved(record.DecayRecorded[m]);
  offers.Analysis = Saved(record.AnalysisSaved[m]);
  // An analysis needs both measurements of its number.
  offers.Analysis.Go = !offers.Analysis.Done && offers.Prompt.Done && offers.Decay.Done;
  offers.ExportAndReset = true;
  offers.Results = std::any_of(record.AnalysisSaved.begin(), record.AnalysisSaved.end(),
                               [](Flag8 saved) { return bool(saved); });
  offers.Focus = FirstControl::ViewSample;
  return offers;
}

void PickMeasurement(TSessionRecord& record, int m) {
  record.CurrentMeasurement = m;
}
