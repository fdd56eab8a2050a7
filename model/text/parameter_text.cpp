/*
 * Writes a parameter through FixedPointText with two decimals, then pads it on the left to six
 * characters.
 */
#include "model/text/parameter_text.h"

#include "model/text/fixed_point_text.h"

std::string FormatParameter(float value) {
  constexpr std::size_t Width = 6;
  std::string text = FixedPointText(value, 2);
  if (text.size() < Width) text.insert(0, Width - text.size(), ' ');
  return text;
}
