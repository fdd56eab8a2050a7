#pragma once

#include <array>
#include <cstddef>

#include "session/indexed_array.h"
#include "session/session_record.h"

// The instrument's switch positions in their own units, in the order of the settings' 1-based
// choices (entry 0 is choice 1). The session record keeps the choices; these give them meaning.
inline constexpr std::array<int, 6> BandpassNm{1, 2, 4, 8, 16, 32};
inline constexpr std::array<int, 3> TacRangeNs{50, 100, 200};
inline constexpr std::array<int, 3> RangeMultipliers{1, 10, 100};
inline constexpr std::array<int, 6> DelayLineNs{1, 2, 4, 8, 16, 32};

// The last choice of a switch: its choices run 1..ChoiceCount.
template <std::size_t Size>
constexpr int ChoiceCount(const std::array<int, Size>& /*scale*/) {
  return static_cast<int>(Size);
}

// A choice's value on its scale; the choice must lie within 1..ChoiceCount.
template <std::size_t Size>
constexpr int ValueOfChoice(const std::array<int, Size>& scale, int choice) {
  return scale.at(static_cast<std::size_t>(choice - 1));
}

inline constexpr int DelayLineCount = ChoiceCount(DelayLineNs);
static_assert(decltype(TSessionRecord::DelayLines)::Count == DelayLineCount);

// The total delay in ns of the lines switched in (`switchedIn`[k] for line k).
template <typename Flag>
constexpr int TotalDelayNs(const OneBased<Flag, DelayLineCount>& switchedIn) {
  int total = 0;
  for (int line = 1; line <= DelayLineCount; ++line)
    if (switchedIn[line]) total += ValueOfChoice(DelayLineNs, line);
  return total;
}
