#include "model/instrument/settings_record.h"

#include <algorithm>

#include "session/switch_scales.h"

namespace {

template <typename Choice>
Choice ChoiceFromCode(std::int32_t code, Choice first, Choice last) {
  return static_cast<Choice>(
      std::clamp(code, static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)));
}

// The fields that the settings and the record hold alike, in the same units: one list for both
// directions of the copy.
template <typename From, typename To>
void CopyCommonFields(const From& from, To& to) {
  to.ExcitationWavelength = from.ExcitationWavelength;
  to.ExcitationBandpass = from.ExcitationBandpass;
  to.ExcitationFilter = from.ExcitationFilter;
  to.ExcitationShutterOpen = from.ExcitationShutterOpen;
  to.EmissionWavelength = from.EmissionWavelength;
  to.EmissionBandpass = from.EmissionBandpass;
  to.EmissionFilter = from.EmissionFilter;
  to.EmissionShutterOpen = from.EmissionShutterOpen;
  to.SampleTemperature = from.SampleTemperature;
  to.TacRange = from.TacRange;
  to.RangeMultiplier = from.RangeMultiplier;
  for (int line = 1; line <= DelayLineCount; ++line) to.DelayLines[line] = from.DelayLines[line];
  to.DetectorIndex = from.DetectorIndex;
  to.DetectorOn = from.DetectorOn;
  to.LampIndex = from.LampIndex;
  to.LampFrequency = from.LampFrequency;
  to.LampOn = from.LampOn;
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
  CopyCommonFields(session, s);
  // A loaded instrument stands where its targets are.
  s.ExcitationTarget = s.ExcitationWavelength;
  s.EmissionTarget = s.EmissionWavelength;
  s.TemperatureTarget = s.SampleTemperature;
  s.DelaySide = DelaySideFromCode(session.DelaySide);
  // The range is kept in whole degrees; the fraction is cut off.
  s.TemperatureLow = static_cast<std::int32_t>(session.MinTemperature);
  s.TemperatureHigh = static_cast<std::int32_t>(session.MaxTemperature);
  s.RateMeterSource = RateMeterSourceFromCode(session.RateMeterSource);
  return s;
}

void WriteSettings(const TInstrumentSettings& settings, TSessionRecord& session) {
  CopyCommonFields(settings, session);
  session.DelaySide = CodeOf(settings.DelaySide);
  session.RateMeterSource = CodeOf(settings.RateMeterSource);
}
