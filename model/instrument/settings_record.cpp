#include "model/instrument/settings_record.h"

#include <algorithm>

namespace {

template <typename Choice>
Choice ChoiceFromCode(std::int32_t code, Choice first, Choice last) {
  return static_cast<Choice>(
      std::clamp(code, static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)));
}

}  // namespace

TDelaySide DelaySideFromCode(std::int32_t code) {
  return ChoiceFromCode(code, TDelaySide::Start, TDelaySide::Stop);
}

std::int32_t CodeOf(TDelaySide side) {
  return static_cast<std::int32_t>(side);
}

TRateMeterSource RateMeterSourceFromCode(std::int32_t code) {
  return ChoiceFromCode(code, TRateMeterSource::Off, TRateMeterSource::TacOut);
}

std::int32_t CodeOf(TRateMeterSource source) {
  return static_cast<std::int32_t>(source);
}

TInstrumentSettings SettingsFromRecord(const TSessionRecord& session) {
  TInstrumentSettings s;
  s.ExcitationWavelength = s.ExcitationTarget = session.ExcitationWavelength;
  s.ExcitationBandpass = session.ExcitationBandpass;
  s.ExcitationFilter = session.ExcitationFilter;
  s.ExcitationShutterOpen = session.ExcitationShutterOpen;
  s.EmissionWavelength = s.EmissionTarget = session.EmissionWavelength;
  s.EmissionBandpass = session.EmissionBandpass;
  s.EmissionFilter = session.EmissionFilter;
  s.EmissionShutterOpen = session.EmissionShutterOpen;
  s.TacRange = session.TacRange;
  s.RangeMultiplier = session.RangeMultiplier;
  s.DelaySide = DelaySideFromCode(session.DelaySide);
  for (int i = 1; i <= 6; ++i) s.DelayLines[i] = session.DelayLines[i];
  s.DetectorIndex = session.DetectorIndex;
  s.DetectorOn = session.DetectorOn;
  s.LampIndex = session.LampIndex;
  s.LampFrequency = session.LampFrequency;
  s.LampOn = session.LampOn;
  s.SampleTemperature = s.TemperatureTarget = session.SampleTemperature;
  // The range is kept in whole degrees; the fraction is cut off.
  s.TemperatureLow = static_cast<std::int32_t>(session.MinTemperature);
  s.TemperatureHigh = static_cast<std::int32_t>(session.MaxTemperature);
  s.RateMeterSource = RateMeterSourceFromCode(session.RateMeterSource);
  return s;
}

void WriteSettings(const TInstrumentSettings& settings, TSessionRecord& session) {
  const TInstrumentSettings& s = settings;
  session.ExcitationWavelength = s.ExcitationWavelength;
  session.ExcitationBandpass = s.ExcitationBandpass;
  session.ExcitationFilter = s.ExcitationFilter;
  session.ExcitationShutterOpen = s.ExcitationShutterOpen;
  session.EmissionWavelength = s.EmissionWavelength;
  session.EmissionBandpass = s.EmissionBandpass;
  session.EmissionFilter = s.EmissionFilter;
  session.EmissionShutterOpen = s.EmissionShutterOpen;
  session.SampleTemperature = s.SampleTemperature;
  session.TacRange = s.TacRange;
  session.RangeMultiplier = s.RangeMultiplier;
  session.DelaySide = CodeOf(s.DelaySide);
  for (int i = 1; i <= 6; ++i) session.DelayLines[i] = s.DelayLines[i];
  session.DetectorIndex = s.DetectorIndex;
  session.DetectorOn = s.DetectorOn;
  session.LampIndex = s.LampIndex;
  session.LampFrequency = s.LampFrequency;
  session.LampOn = s.LampOn;
  session.RateMeterSource = CodeOf(s.RateMeterSource);
}
