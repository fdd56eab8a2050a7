/*
 * Checks that FormatParameter shows two decimals with halves rounded away from zero, right-aligned
 * in six characters that longer values overflow, and with no minus sign for a value that rounds to
 * zero. It also checks that ReadDecimal reads each shown text back as the same float.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/text/parameter_text.h"
#include "model/text/typed_numbers.h"

TEST(FormatParameter, TwoDecimalsRightAlignedInSix) {
  const struct {
    float value;
    const char* shown;
  } cases[] = {
      {276.33f, "276.33"}, {1.0f, "  1.00"},    {17.1f, " 17.10"},   {-100.0f, "-100.00"},
      {50.0f, " 50.00"},   {5.0f, "  5.00"},    {0.2f, "  0.20"},    {1000.5f, "1000.50"},
      {0.125f, "  0.13"},  {-0.125f, " -0.13"}, {-0.001f, "  0.00"}, {0.0f, "  0.00"},
      {5.77f, "  5.77"},   {6.21f, "  6.21"},   {152.19f, "152.19"}, {99.995f, "100.00"},
      {0.145f, "  0.15"},  {-0.145f, " -0.15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(FormatParameter(c.value), c.shown);
  }
}

TEST(FormatParameter, WhatIsShownReadsBackAsTheSameValue) {
  for (const float value : {276.33f, 152.19f, 5.77f, 17.1f, -100.0f, 0.2f, 6.21f}) {
    EXPECT_EQ(ReadDecimal(FormatParameter(value)), std::optional<float>(value));
  }
}
