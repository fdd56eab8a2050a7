#pragma once

#include <QString>

#include "session/record_types.h"

// The session record's 8-bit Latin-1 text as a QString.
QString TextOf(const String32& text);
