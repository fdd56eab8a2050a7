#include <type_traits>

#include "session/reset_values.h"
#include "session/session_file.h"
#include "session/session_record.h"

namespace {

// Puts the value into a field, or into every element of an array field (arrays of arrays too).
template <typename Field, typename Value>
void Fill(Field& field, Value value) {
  if constexpr (std::is_assignable_v<Field&, Value>) {
    field = value;
  } else {
    for (auto& item : field) Fill(item, value);
  }
}

// A monochromator as a new session has it: at the reset wavelength, first bandpass and filter,
// shutter closed.
template <typename Wavelength, typename Selection, typename Shutter>
void ResetMonochromator(Wavelength& wavelength, Selection& bandpass, Selection& filter,
                        Shutter& shutterOpen) {
  Fill(wavelength, ResetWavelength);
  Fill(bandpass, ResetSelection);
  Fill(filter, ResetSelection);
  Fill(shutterOpen, false);
}

// The analysis ranges and time calibration as a new session has them; used for each
// measurement's and for the last used.
template <typename Channels, typename Calibration>
void ResetAnalysisRanges(Channels& backgroundLow, Channels& backgroundHigh, Channels& decayLow,
                         Channels& decayHigh, Calibration& timeCalibration) {
  Fill(backgroundLow, ResetBackgroundLow);
  Fill(backgroundHigh, ResetBackgroundHigh);
  Fill(decayLow, ResetDecayLow);
  Fill(decayHigh, ResetDecayHigh);
  Fill(timeCalibration, 0.0f);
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

  Fill(s.PromptCounts, 0);
  Fill(s.DecayCounts, 0);

  ResetMonochromator(s.ExcitationWavelength, s.ExcitationBandpass, s.ExcitationFilter,
                     s.ExcitationShutterOpen);
  ResetMonochromator(s.EmissionWavelength, s.EmissionBandpass, s.EmissionFilter,
                     s.EmissionShutterOpen);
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

  ResetAnalysisRanges(s.AnaBackgroundLow, s.AnaBackgroundHigh, s.AnaDecayLow, s.AnaDecayHigh,
                      s.AnaTimeCalibration);
  Fill(s.AnaLifetime, 0.0f);
  Fill(s.AnaChiSquared, 0.0f);
  Fill(s.AnaFittedCurve, 0.0f);
  Fill(s.AnaResiduals, 0.0f);
  ResetAnalysisRanges(s.LastBackgroundLow, s.LastBackgroundHigh, s.LastDecayLow, s.LastDecayHigh,
                      s.LastTimeCalibration);
}
