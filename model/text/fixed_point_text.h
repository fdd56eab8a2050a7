#pragma once

#include <optional>
#include <string>

// The one rule for numbers shown with a fixed count of decimals, on every screen: the value
// the number stands for is its shortest decimal that reads back as the same float (or double),
// the decimal the user typed or would type; that decimal is rounded to the given decimals with
// halves away from zero. So 0.125 shows as "0.13", the float nearest 0.145 (0.1449999958...)
// as "0.15", 2.5 with no decimals as "3" and -0.125 as "-0.13". The point is always ".",
// whatever the locale; a value that rounds to zero has no minus sign; no padding. Infinities
// and NaN read "inf", "-inf" and "nan".
//
// A float must be passed as a float: widened to double it stands for a longer decimal
// (0.145f is 0.14499999582767487 as a double) and may round the other way.
std::string FixedPointText(float value, int decimals);
std::string FixedPointText(double value, int decimals);

// A value that may not be recorded, as above; an empty text when there is none.
std::string FixedPointText(const std::optional<double>& value, int decimals);
