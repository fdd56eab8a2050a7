#pragma once

#include <cstdint>

#include "model/instrument/instrument_settings.h"
#include "session/session_record.h"

// The instrument settings as the session record keeps them. The record holds each choice as
// its int32 code; the program works with the named choices.

// A code out of range is taken as the nearest choice.
TDelaySide DelaySideFromCode(std::int32_t code);
std::int32_t CodeOf(TDelaySide side);
TRateMeterSource RateMeterSourceFromCode(std::int32_t code);
std::int32_t CodeOf(TRateMeterSource source);

// The session's settings: both monochromators and the sample temperature at rest at their
// stored values, the temperature range the session's minimum and maximum in whole degrees.
TInstrumentSettings SettingsFromRecord(const TSessionRecord& session);

// Stores every setting the session keeps: where the monochromators and the temperature stand
// now (not where they are moving to), and the selections and switches.
void WriteSettings(const TInstrumentSettings& settings, TSessionRecord& session);
