/*
 * Turns typed entries into settings changes. Aim stores a converted target and sets the moving
 * flag only when that target differs from where the thing stands. SelectLamp limits the frequency
 * to the new lamp's maximum.
 */
#include "model/instrument/settings_entry.h"

#include <algorithm>
#include <cstdint>

#include "catalogue/instrument_catalogue.h"
#include "session/record_units.h"

namespace {

void Aim(std::int32_t target, std::int32_t current, std::int32_t& aimedAt, bool& moving) {
  aimedAt = target;
  // A target equal to the current value leaves moving as it was; it is never cleared here, so a
  // motion already under way goes on.
  if (target != current) moving = true;
}

}  // namespace

void AimMonochromator(TMonochromator& monochromator, int nanometres) {
  Aim(TenthsFromNanometres(nanometres), monochromator.Wavelength, monochromator.Target,
      monochromator.Moving);
}

void AimTemperature(TInstrumentSettings& settings, int celsius) {
  Aim(HundredthsFromCelsius(celsius), settings.SampleTemperature, settings.TemperatureTarget,
      settings.TemperatureMoving);
}

void SelectLamp(TInstrumentSettings& settings, int lamp) {
  settings.LampIndex = lamp;
  // For example, a frequency of 50 with a lamp whose maximum is 20 becomes 20; a frequency already
  // below the maximum is kept.
  settings.LampFrequency = std::min(settings.LampFrequency, LampMaxFrequency(lamp));
}
