#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers written and read in one form whatever the user's locale: "." the point, "e" the
// exponent ("1e+23", "1.5e-07": a sign and at least two digits). Every text is correctly
// rounded and is the one std::to_chars gives for the same call; infinities and NaN read "inf",
// "-inf", "nan" and "-nan", and negative zero keeps its "-".

// The shortest decimal that reads back as the same value (the nearest of them when several are
// that short), in fixed or scientific form, whichever is shorter (fixed when both are as long):
// 0.1f is "0.1", 1e23 is "1e+23". A whole number in fixed form shows all the digits of its
// exact value: 123456789.0f (the float 123456792) is "123456792".
std::string ShortestText(double value);
std::string ShortestText(float value);
// The same decimal, always in fixed form: 1e-7 is "0.0000001", 1e23 (the double
// 99999999999999991611392) is "99999999999999991611392".
std::string ShortestFixedText(double value);
std::string ShortestFixedText(float value);

// The value rounded to the decimals (halves to even, on the exact binary value): 0.125 with
// two is "0.12", 2.5 with none is "2".
std::string FixedText(double value, int decimals);
// The value as one digit, the point and digitsAfterPoint digits, then the exponent:
// 1234.5 with 3 is "1.234e+03"; rounded as above.
std::string ScientificText(double value, int digitsAfterPoint);

// The whole text as a decimal, rounded to the nearest double as strtod does in the "C" locale;
// nothing when the text is empty or not all of it is read. A value beyond a double's range
// reads as infinity, one too close to zero as zero or a subnormal. The caller checks the form
// it allows first: this also reads what strtod reads besides decimals (a leading blank, "+",
// hexadecimal, "inf").
std::optional<double> ReadNumber(std::string_view text);
