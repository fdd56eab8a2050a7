#pragma once

#include "session/session_record.h"

// The session's true lifetime (ns) at a sample temperature (degrees Celsius), as the
// instrument model computes it from the session's lifetime at its minimum temperature and its
// activation energy; the temperature is taken in the instrument's steps of 0.01 degC.
double TrueLifetimeAt(const TSessionRecord& record, double temperatureC);
