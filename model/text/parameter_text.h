#pragma once

#include <string>

// How the supervisor's physical parameters are typed and shown.

// Fixed-point with two decimals, right-aligned in six characters: 276.33 as "276.33", 1.0 as
// "  1.00", -100.0 as "-100.00" (wider numbers are not cut). Rounded as every shown number is
// (FixedPointText): a typed 0.125 or 0.145 reads "  0.13" or "  0.15".
std::string FormatParameter(float value);
