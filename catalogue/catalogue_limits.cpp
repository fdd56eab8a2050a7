/*
 * Gathers the installed catalogue sizes into one CatalogueLimits, with the lamp frequency span
 * taken over every lamp in the instrument catalogue.
 */
#include "catalogue/catalogue_limits.h"

#include <algorithm>

#include "catalogue/fluorophore_catalogue.h"
#include "catalogue/glassware.h"
#include "catalogue/instrument_catalogue.h"

CatalogueLimits InstalledCatalogueLimits() {
  CatalogueLimits limits{SystemCount(), LampCount(),     LampMinFrequency(1), LampMaxFrequency(1),
                         FilterCount(), DetectorCount(), FlaskCount(),        AliquotCount()};
  // Lamp 1 seeds the span, so the loop starts at lamp 2 and only widens it: the lowest minimum and
  // the highest maximum over all lamps.
  for (int lamp = 2; lamp <= LampCount(); ++lamp) {
    limits.LowestLampFrequency = std::min(limits.LowestLampFrequency, LampMinFrequency(lamp));
    limits.HighestLampFrequency = std::max(limits.HighestLampFrequency, LampMaxFrequency(lamp));
  }
  return limits;
}
