#pragma once

#include <cstring>
#include <type_traits>

// True when two plain records hold the same bytes. The session record is its file, so the bytes
// (floats by bit pattern, padding included) are what a save would write and what must match.
template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
  static_assert(std::is_trivially_copyable_v<Record>);
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are the point.
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}
