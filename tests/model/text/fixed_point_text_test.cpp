#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "model/text/fixed_point_text.h"

namespace {

TEST(FixedPointText, RoundsTheShownDecimalHalvesAwayFromZero) {
  const struct {
    float value;
    int decimals;
    const char* shown;
  } cases[] = {
      // Halves of the decimal as typed, whether or not the float holds it exactly: 0.125 and
      // 2.5 are exact, 0.135 lies above and 0.145 below what was typed.
      {0.125f, 2, "0.13"},
      {0.135f, 2, "0.14"},
      {0.145f, 2, "0.15"},
      {2.5f, 0, "3"},
      {3.5f, 0, "4"},
      {0.5f, 0, "1"},
      {-0.125f, 2, "-0.13"},
      {-2.5f, 0, "-3"},
      {12.25f, 1, "12.3"},
      // Just below a half rounds down; carries run through every 9.
      {0.1249f, 2, "0.12"},
      {0.995f, 2, "1.00"},
      {99.995f, 2, "100.00"},
      {-9.95f, 1, "-10.0"},
      // Zeros: padded decimals, no minus sign for a value that rounds to zero.
      {0.0f, 2, "0.00"},
      {-0.0f, 2, "0.00"},
      {-0.001f, 2, "0.00"},
      {-0.4f, 0, "0"},
      // Other counts of decimals, and numbers beyond the float's shortest digits.
      {276.33f, 2, "276.33"},
      {1000.0f, 1, "1000.0"},
      {0.011325f, 5, "0.01133"},
      {1.23456f, 4, "1.2346"},
      {3e9f, 1, "3000000000.0"},
      {1e-7f, 2, "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(FixedPointText(c.value, c.decimals), c.shown);
  }
}

TEST(FixedPointText, DoublesRoundTheirOwnShortestDecimal) {
  const struct {
    double value;
    int decimals;
    const char* shown;
  } cases[] = {
      {2025 / 100.0, 1, "20.3"},  // a temperature in hundredths of a degree
      {4005 / 10.0, 0, "401"},    // a wavelength in tenths of a nm
      {1.005, 2, "1.01"},         // the double lies below 1.005
      {-1.005, 2, "-1.01"},
      {2.675, 2, "2.68"},
      {0.145, 2, "0.15"},
      // The float nearest 0.145, widened, is a longer decimal below the half.
      {static_cast<double>(0.145f), 2, "0.14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(FixedPointText(c.value, c.decimals), c.shown);
  }
}

TEST(FixedPointText, AValueNotRecordedIsAnEmptyText) {
  EXPECT_EQ(FixedPointText(std::optional<double>(), 2), "");
  EXPECT_EQ(FixedPointText(std::optional<double>(2.675), 2), "2.68");
}

TEST(FixedPointText, NonFiniteValues) {
  EXPECT_EQ(FixedPointText(std::numeric_limits<float>::infinity(), 2), "inf");
  EXPECT_EQ(FixedPointText(-std::numeric_limits<double>::infinity(), 2), "-inf");
  EXPECT_EQ(FixedPointText(std::nanf(""), 2), "nan");
}

}  // namespace
