#pragma once

#include "session/session_repair.h"

// The sizes of the compiled-in catalogues, for bringing a loaded record's entry numbers into
// range.
CatalogueLimits InstalledCatalogueLimits();
