#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

// Giving each student of a class their own true parameters (--vary), so that neighbours
// cannot copy. The lifetime and the activation energy are always drawn; the temperature-
// independent parameters (molecular weight, percentage, absorption scaling, quantum yield)
// only where the roster gives a sub-range; the temperatures never (they are the experiment's
// range, not a property of the sample).
//
// Draws come from std::mt19937_64 seeded with the supervisor's seed: its output sequence is
// fixed by the C++ standard, and the draw below uses no library distribution, so one roster
// and one seed give the same class on every platform.

struct DrawRange {
  float Low;  // inclusive bounds, in the parameter's unit
  float High;
};

// True for the parameters that a roster sub-range may vary: 1..5 and 8.
bool IsDrawable(int parameter);

// The range drawn from when the roster gives no sub-range: ±20 % around the system's default
// held inside the parameter's valid range, for the lifetime (5) and the activation energy (8);
// none for the others.
std::optional<DrawRange> DefaultDrawRange(int parameter, int system);

// True when the range lies inside the parameter's valid range and Low <= High.
bool IsValidDrawRange(int parameter, const DrawRange& range);

// A value drawn uniformly from the hundredths inside the range (the precision the creation
// screen shows), as the text a supervisor would type, e.g. "5.43". A range holding no
// hundredth gives its low bound.
std::string DrawParameterText(const DrawRange& range, std::mt19937_64& generator);
