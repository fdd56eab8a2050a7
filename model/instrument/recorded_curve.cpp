/*
 * Moves one curve of the session's current measurement between the record and the instrument.
 * CurveRecorded reads the prompt or decay flag, OpenCurve loads the settings and then copies a
 * recorded histogram into the analyser, and StoreCurve writes a histogram and its flag back. All
 * three index by CurrentMeasurement, so it must already name the measurement in view.
 */
#include "model/instrument/recorded_curve.h"

#include "model/instrument/settings_record.h"

bool CurveRecorded(const TSessionRecord& session, TCurve curve) {
  const int m = session.CurrentMeasurement;
  return curve == TCurve::Prompt ? session.PromptRecorded[m] : session.DecayRecorded[m];
}

bool OpenCurve(const TSessionRecord& session, TCurve curve, TInstrument& instrument) {
  // The instrument is cleared and given its settings even when the curve is not recorded, so a
  // false return still leaves it ready to count.
  ClearInstrument(instrument);
  instrument.Settings = SettingsFromRecord(session);
  if (!CurveRecorded(session, curve)) return false;
  const int m = session.CurrentMeasurement;
  instrument.Acquisition.McaCounts =
      curve == TCurve::Prompt ? session.PromptCounts[m] : session.DecayCounts[m];
  // This overrides the source that SettingsFromRecord has just copied from the record.
  instrument.Settings.RateMeterSource = TRateMeterSource::Off;
  return true;
}

void StoreCurve(const Histogram& counts, TCurve curve, TSessionRecord& session) {
  const int m = session.CurrentMeasurement;
  if (curve == TCurve::Prompt) {
    session.PromptRecorded[m] = true;
    session.PromptCounts[m] = counts;
  } else {
    session.DecayRecorded[m] = true;
    session.DecayCounts[m] = counts;
  }
}
