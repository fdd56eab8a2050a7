#pragma once

#include <array>

// The instrument's switch positions in their own units, in the order of the settings' 1-based
// choices (entry 0 is choice 1).
inline constexpr std::array<int, 6> BandpassNm{1, 2, 4, 8, 16, 32};
inline constexpr std::array<int, 3> TacRangeNs{50, 100, 200};
inline constexpr std::array<int, 3> RangeMultipliers{1, 10, 100};
inline constexpr std::array<int, 6> DelayLineNs{1, 2, 4, 8, 16, 32};
