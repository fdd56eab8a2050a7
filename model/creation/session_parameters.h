#pragma once

#include <optional>
#include <string_view>

#include "session/indexed_array.h"
#include "session/parameter_ranges.h"
#include "session/session_record.h"

// What session creation knows of each of the eight parameters beside its range: the message
// for a refused entry and the catalogue's proposal.
struct ParameterRule : ParameterRange {
  const char* Message;           // shown when the typed text is refused
  float (*Default)(int system);  // the catalogue's proposal for a system
};

// The parameters in order, each with its range from ParameterRanges.
const OneBased<ParameterRule, ParameterCount>& ParameterRules();

// Reads the typed text of a parameter and checks it against its range (the maximum
// temperature against the minimum temperature the record holds). When it passes, the value
// is stored in its record field and returned; otherwise the record is left as it was.
std::optional<float> AcceptParameter(TSessionRecord& record, int parameter, std::string_view text);
