/*
 * Computes the session's true lifetime at any temperature by running the instrument model on a
 * sample prepared from the record, with the record's settings but this temperature.
 */
#include "model/classwork/true_lifetime.h"

#include <cmath>
#include <memory>

#include "model/instrument/count_model.h"
#include "model/instrument/settings_record.h"
#include "session/record_units.h"

double TrueLifetimeAt(const TSessionRecord& record, double temperatureC) {
  auto sample = std::make_unique<TSampleState>();
  PrepareSample(record, false, *sample);
  TInstrumentSettings settings = SettingsFromRecord(record);
  // Rounds to the nearest hundredth of a degree: 25.004 °C becomes 2500.
  settings.SampleTemperature =
      static_cast<std::int32_t>(std::lround(temperatureC * HundredthsPerDegree));
  return LifetimeAt(*sample, settings);
}
