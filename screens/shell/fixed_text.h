#pragma once

#include <QString>

// A number with a fixed count of decimals, rounded and written by the one rule every screen
// follows (FixedPointText): "." as the point, right-aligned with blanks in at least `width`
// characters. A float stays a float so that it rounds the decimal it stands for.
QString FixedText(float value, int decimals, int width = 0);
QString FixedText(double value, int decimals, int width = 0);
