#include "session/reset_values.h"
#include "session/session_file.h"
#include "session/session_record.h"

namespace {
template <typename Array, typename Value>
void Fill(Array& array, Value value) {
  for (auto& item : array) item = value;
}
}  // namespace

void ResetSession(TSessionRecord& s) {
  s.SamplePrepared = false;
  s.CurrentMeasurement = 1;
  Fill(s.PromptRecorded, false);
  Fill(s.DecayRecorded, false);
  Fill(s.AnalysisSaved, false);

  s.SampleWeight = 0.0f;
  s.StockFlaskIndex = 0;
  s.StockVolume = 0.0f;
  s.AliquotIndex = 0;
  s.DilutionFlaskIndex = 0;
  s.DilutionVolume = 0.0f;
  s.SampleConcentration = 0.0f;

  for (auto& histogram : s.PromptCounts) Fill(histogram, 0);
  for (auto& histogram : s.DecayCounts) Fill(histogram, 0);

  s.ExcitationWavelength = ResetWavelength;
  s.ExcitationBandpass = ResetSelection;
  s.ExcitationFilter = ResetSelection;
  s.ExcitationShutterOpen = false;
  s.EmissionWavelength = ResetWavelength;
  s.EmissionBandpass = ResetSelection;
  s.EmissionFilter = ResetSelection;
  s.EmissionShutterOpen = false;
  s.SampleTemperature = ResetTemperature;
  s.TacRange = ResetSelection;
  s.RangeMultiplier = ResetSelection;
  s.DelaySide = ResetSelection;
  Fill(s.DelayLines, false);
  s.DetectorIndex = ResetSelection;
  s.DetectorOn = false;
  s.LampIndex = ResetSelection;
  s.LampFrequency = ResetLampFrequency;
  s.LampOn = false;
  s.RateMeterSource = ResetSelection;

  Fill(s.AnaBackgroundLow, ResetBackgroundLow);
  Fill(s.AnaBackgroundHigh, ResetBackgroundHigh);
  Fill(s.AnaDecayLow, ResetDecayLow);
  Fill(s.AnaDecayHigh, ResetDecayHigh);
  Fill(s.AnaTimeCalibration, 0.0f);
  Fill(s.AnaLifetime, 0.0f);
  Fill(s.AnaChiSquared, 0.0f);
  for (auto& curve : s.AnaFittedCurve) Fill(curve, 0.0f);
  for (auto& curve : s.AnaResiduals) Fill(curve, 0.0f);
  s.LastBackgroundLow = ResetBackgroundLow;
  s.LastBackgroundHigh = ResetBackgroundHigh;
  s.LastDecayLow = ResetDecayLow;
  s.LastDecayHigh = ResetDecayHigh;
  s.LastTimeCalibration = 0.0f;
}
