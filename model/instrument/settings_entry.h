#pragma once

#include "model/instrument/instrument_settings.h"

// What the measurement screen's entries do to the instrument settings. Typed values arrive
// already held within their ranges.

// Sends a monochromator toward a wavelength in whole nm; it moves from the next tick unless it
// stands there already.
void AimMonochromator(TMonochromator& monochromator, int nanometres);

// Sends the sample toward a temperature in whole degrees Celsius, the same way.
void AimTemperature(TInstrumentSettings& settings, int celsius);

// Puts in the given lamp (1-based); a frequency above its maximum is lowered to that maximum.
void SelectLamp(TInstrumentSettings& settings, int lamp);
