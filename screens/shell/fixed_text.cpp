/*
 * Formats a float or a double through FixedPointText and pads it on the left with blanks to the
 * given width.
 */
#include "screens/shell/fixed_text.h"

#include "model/text/fixed_point_text.h"

QString FixedText(float value, int decimals, int width) {
  // A text longer than width stays whole, because rightJustified only pads.
  return QString::fromStdString(FixedPointText(value, decimals)).rightJustified(width);
}

QString FixedText(double value, int decimals, int width) {
  return QString::fromStdString(FixedPointText(value, decimals)).rightJustified(width);
}
