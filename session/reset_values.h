#pragma once

#include <cstdint>

#include "session/record_units.h"
#include "session/session_record.h"

// The values a session's working fields take when it is reset; a fresh instrument, a cleared
// analysis and the measurement screen's controls start from the same values.

constexpr std::int32_t ResetWavelength = TenthsFromNanometres(FirstWavelength);  // 200 nm
constexpr int ResetCelsius = 20;                                                 // whole degrees
constexpr std::int32_t ResetTemperature = HundredthsFromCelsius(ResetCelsius);
constexpr std::int32_t ResetLampFrequency = 1000;  // kHz
constexpr std::int32_t ResetSelection = 1;         // the first entry of every 1-based choice

// The analysis channel ranges: background 1..2, decay 3..4.
constexpr std::int32_t ResetBackgroundLow = 1;
constexpr std::int32_t ResetBackgroundHigh = 2;
constexpr std::int32_t ResetDecayLow = 3;
constexpr std::int32_t ResetDecayHigh = 4;
