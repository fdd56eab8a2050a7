#pragma once

#include <optional>
#include <string_view>

// The rules for numbers typed into the program's edits, one reader for each kind of field,
// side by side. "." is always the decimal point, whatever the desktop's language.

// The supervisor's decimals (session parameters): optional leading blanks, an optional sign,
// digits with an optional "." and an optional exponent ("e" or "E", optional sign, digits), and
// nothing after it (a trailing blank makes it no number). Held as a 4-byte float, as the
// session record keeps it; beyond a float's range it is infinite (no range accepts it) or zero.
std::optional<float> ReadDecimal(std::string_view text);

// The analysis screen's reals (time calibration, lifetime estimate): a decimal as above, with
// trailing blanks allowed too, held within low..high. Text that is no number, and NaN, give low.
float ReadRealWithin(std::string_view text, double low, double high);

// The value as a float held within low..high; NaN counts as below the window and gives low.
float HeldWithin(double value, double low, double high);

// The analysis screen's channel numbers: blanks around it, an optional sign and decimal digits.
// A number beyond the int range is held at its nearest limit, so no typed text can overflow.
std::optional<int> ReadWholeNumber(std::string_view text);

// The measurement screen's whole numbers (wavelengths, frequency, temperature): as
// ReadWholeNumber, but a number beyond the int range is no number (the screen shows "Error").
std::optional<int> ReadWholeNumberInIntRange(std::string_view text);

// A measurement setting typed into its edit: the whole number held within low..high, and
// whether holding it replaced what was typed (the screen then shows the held value). None when
// the text is no number (the screen shows "Error").
struct THeldWholeNumber {
  int Value;
  bool Replaced;
};
std::optional<THeldWholeNumber> ReadWholeNumberWithin(std::string_view text, int low, int high);
