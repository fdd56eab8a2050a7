#pragma once

#include <array>

// The glassware of the sample preparation bench. Entries are numbered from 0, as the screen's
// lists and the session record's StockFlaskIndex, DilutionFlaskIndex and AliquotIndex number
// them, so the entry order is part of the session file.

constexpr std::array<int, 5> FlaskSizes{5, 10, 25, 50, 100};                     // ml, nominal
constexpr std::array<int, 8> AliquotSizes{25, 50, 75, 100, 125, 150, 175, 200};  // microlitres

constexpr int FlaskCount() {
  return static_cast<int>(FlaskSizes.size());
}
constexpr int AliquotCount() {
  return static_cast<int>(AliquotSizes.size());
}
