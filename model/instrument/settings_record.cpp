/*
 * Converts between the session record's flat fields and the instrument settings. The two
 * monochromators go through a table of member pointers, so SettingsFromRecord and WriteSettings
 * walk the same pairs of fields. The other shared fields go through one template used in both
 * directions. Choice codes are clamped into their enum's range on the way in and written back as
 * their plain integer values.
 */
#include "model/instrument/settings_record.h"

#include <algorithm>

#include "session/switch_scales.h"

namespace {

// Clamps between the integer values of first and last: a code above last's value gives last, and
// one below first's value gives first.
template <typename Choice>
Choice ChoiceFromCode(std::int32_t code, Choice first, Choice last) {
  return static_cast<Choice>(
      std::clamp(code, static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)));
}

// Where the record keeps a monochromator's fields, which the settings group as one.
struct RecordedMonochromator {
  // Points at one monochromator inside the settings; the other four members point at its matching
  // fields in the record.
  TMonochromator TInstrumentSettings::*Group;
  std::int32_t TSessionRecord::*Wavelength;
  std::int32_t TSessionRecord::*Bandpass;
  std::int32_t TSessionRecord::*Filter;
  Flag8 TSessionRecord::*ShutterOpen;
};
// Holds one entry per monochromator, excitation then emission. A record field added to
// TMonochromator needs a member here and a line in both loops.
constexpr RecordedMonochromator RecordedMonochromators[] = {
    {&TInstrumentSettings::Excitation, &TSessionRecord::ExcitationWavelength,
     &TSessionRecord::ExcitationBandpass, &TSessionRecord::ExcitationFilter,
     &TSessionRecord::ExcitationShutterOpen},
    {&TInstrumentSettings::Emission, &TSessionRecord::EmissionWavelength,
     &TSessionRecord::EmissionBandpass, &TSessionRecord::EmissionFilter,
     &TSessionRecord::EmissionShutterOpen},
};

// The other fields that the settings and the record hold alike, in the same units: one list
// for both directions of the copy.
template <typename From, typename To>
void CopyCommonFields(const From& from, To& to) {
  to.SampleTemperature = from.SampleTemperature;
  to.TacRange = from.TacRange;
  to.RangeMultiplier = from.RangeMultiplier;
  // The loop runs from 1 through DelayLineCount inclusive, so element 0 of DelayLines is not
  // copied.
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
  for (const RecordedMonochromator& fields : RecordedMonochromators) {
    // This is a reference into s, so the assignments below fill the settings being returned.
    TMonochromator& m = s.*fields.Group;
    // A loaded monochromator stands where its target is.
    m.Wavelength = m.Target = session.*fields.Wavelength;
    m.Bandpass = session.*fields.Bandpass;
    m.Filter = session.*fields.Filter;
    m.ShutterOpen = session.*fields.ShutterOpen;
  }
  CopyCommonFields(session, s);
  // The target equals the stored temperature, so a loaded sample starts at rest.
  s.TemperatureTarget = s.SampleTemperature;
  s.DelaySide = DelaySideFromCode(session.DelaySide);
  // The range is kept in whole degrees; the fraction is cut off.
  s.TemperatureLow = static_cast<std::int32_t>(session.MinTemperature);
  s.TemperatureHigh = static_cast<std::int32_t>(session.MaxTemperature);
  // The code is clamped, so an out-of-range stored code still gives a valid source.
  s.RateMeterSource = RateMeterSourceFromCode(session.RateMeterSource);
  return s;
}

void WriteSettings(const TInstrumentSettings& settings, TSessionRecord& session) {
  for (const RecordedMonochromator& fields : RecordedMonochromators) {
    const TMonochromator& m = settings.*fields.Group;
    // Target and Moving are not written, so reloading gives Wavelength as both position and
    // target.
    session.*fields.Wavelength = m.Wavelength;
    session.*fields.Bandpass = m.Bandpass;
    session.*fields.Filter = m.Filter;
    session.*fields.ShutterOpen = m.ShutterOpen;
  }
  // This is the same field list that SettingsFromRecord reads, so a load gets back exactly these
  // values.
  CopyCommonFields(settings, session);
  session.DelaySide = CodeOf(settings.DelaySide);
  session.RateMeterSource = CodeOf(settings.RateMeterSource);
}
