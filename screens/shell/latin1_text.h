#pragma once

#include <QString>
#include <string>

#include "session/record_types.h"

// The session record's 8-bit Latin-1 text as a QString.
QString TextOf(const String32& text);

// A typed text as the 8-bit Latin-1 the record and its reports keep; a character Latin-1 lacks
// becomes "?" (the fields that feed the record accept no such character).
std::string Latin1Of(const QString& text);
