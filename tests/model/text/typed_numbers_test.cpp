/*
 * Tests how each kind of typed numeric field turns text into a number. The readers differ in the
 * whitespace they allow, in whether they accept decimals and exponents, and in whether a value
 * beyond the range is refused, held at a limit, or replaced by the low limit.
 * ReadWholeNumberWithin also reports when it replaced the typed number with a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "model/text/typed_numbers.h"

// Every reader on the same texts, side by side: what each kind of field makes of them.
TEST(TypedNumbers, EachFieldKindReadsTheSameTextsByItsOwnRule) {
  constexpr int Max = 2147483647;
  const struct {
    const char* text;
    std::optional<float> decimal;  // the supervisor's parameters
    float real;                    // an analysis real within 0.1..100
    std::optional<int> channel;    // an analysis channel number
    std::optional<int> whole;      // a measurement setting
  } cases[] = {
      {"5", 5.0f, 5.0f, 5, 5},
      {"  -7", -7.0f, 0.1f, -7, -7},
      {"12 ", std::nullopt, 12.0f, 12, 12},
      {"+4096", 4096.0f, 100.0f, 4096, 4096},
      {"2.5", 2.5f, 2.5f, std::nullopt, std::nullopt},
      {"1e1", 10.0f, 10.0f, std::nullopt, std::nullopt},
      {"2147483648", 2147483648.0f, 100.0f, Max, std::nullopt},
      {"-99999999999", -99999999999.0f, 0.1f, -Max - 1, std::nullopt},
      {"abc", std::nullopt, 0.1f, std::nullopt, std::nullopt},
      {"", std::nullopt, 0.1f, std::nullopt, std::nullopt},
      {"\t8", std::nullopt, 0.1f, 8, 8},
  };
  // As the table shows, ReadDecimal allows leading blanks but not trailing ones or tabs, and it
  // sets no range. ReadRealWithin never fails: unreadable text gives the low limit 0.1, and
  // readable text is clamped to 0.1..100. ReadWholeNumber allows tabs and trailing blanks and
  // holds values beyond int at its limits, where ReadWholeNumberInIntRange refuses them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDecimal(c.text), c.decimal);
    EXPECT_EQ(ReadRealWithin(c.text, 0.1, 100.0), c.real);
    EXPECT_EQ(ReadWholeNumber(c.text), c.channel);
    EXPECT_EQ(ReadWholeNumberInIntRange(c.text), c.whole);
  }
}

TEST(ReadDecimal, ReadsPlainDecimals) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"5", 5.0f},           {"   5", 5.0f},   {"+5", 5.0f},        {"-100", -100.0f},
      {"  -2.5e+1", -25.0f}, {"5.", 5.0f},     {".5", 0.5f},        {"1e2", 100.0f},
      {"1.5E-1", 0.15f},     {"007.50", 7.5f}, {"276.33", 276.33f}, {"0.2", 0.2f},
      {"-0", -0.0f},         {"1e-400", 0.0f}, {"0.1", 0.1f},
  };
  // A sign, an exponent and a bare leading or trailing point are all accepted, and an underflow
  // such as 1e-400 reads as 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<float> value = ReadDecimal(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);  // exactly the 4-byte float of the typed decimal
  }
}

// -1e39 is beyond the float range, so it reads as -infinity with its sign kept instead of failing.
TEST(ReadDecimal, HugeNumbersAreNumbersNoRangeAccepts) {
  EXPECT_EQ(ReadDecimal("1e400"), std::optional<float>(INFINITY));
  EXPECT_EQ(ReadDecimal("-1e39"), std::optional<float>(-INFINITY));  // beyond a float
}

// Trailing blanks or a carriage return, a leading tab, a decimal comma, hex, inf, nan and spaced
// or doubled signs are all refused.
TEST(ReadDecimal, RefusesAnythingElse) {
  for (const char* text :
       {"",      " ",   "abc", "5 ",  "5a",  "a5",  "1e",  "1e+",  "e5",    ".",   "+",  "-",
        "1.2.3", "--5", "+-5", "5,0", "\t5", "inf", "nan", "0x10", "1 000", "5\r", "- 5"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadDecimal(text).has_value());
  }
}

// Text beyond the int range is held at the nearer int limit instead of being refused. Decimals,
// exponents and inner spaces are refused.
TEST(ReadWholeNumber, AcceptsOnlyWholeNumbersAndHoldsHugeOnes) {
  const struct {
    const char* Text;
    std::optional<int> Value;
  } cases[] = {
      {"12", 12},
      {"  -7 ", -7},
      {"+4096", 4096},
      {"99999999999", 2147483647},
      {"-99999999999999999999999999", -2147483647 - 1},
      {"2147483648", 2147483647},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12.5", std::nullopt},
      {"1e3", std::nullopt},
      {"ABC", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadWholeNumber(c.Text), c.Value) << '"' << c.Text << '"';
}

// Both int limits are accepted, and one past the lower limit is refused rather than held.
TEST(ReadWholeNumberInIntRange, TheIntLimitsAreTheLastNumbers) {
  EXPECT_EQ(ReadWholeNumberInIntRange("2147483647"), 2147483647);
  EXPECT_EQ(ReadWholeNumberInIntRange("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ReadWholeNumberInIntRange("-2147483649"), std::nullopt);
}

// NaN and values below the range both give the low limit, returned as a float.
TEST(HeldWithin, NanAndLowValuesGiveTheLowLimit) {
  EXPECT_EQ(HeldWithin(std::nan(""), 0.01, 5.0), 0.01f);
  EXPECT_EQ(HeldWithin(-1.0, 0.01, 5.0), 0.01f);
  EXPECT_EQ(HeldWithin(7.0, 0.01, 5.0), 5.0f);
  EXPECT_EQ(HeldWithin(2.0, 0.01, 5.0), 2.0f);
}

// Readable numbers outside 200..800 are held at the nearer limit with Replaced set. Text beyond
// the int range or with an exponent gives no value at all, not a held one.
TEST(ReadWholeNumberWithin, HoldsTheNumberAndSaysWhenItReplacedTheTypedOne) {
  const struct {
    const char* text;
    std::optional<int> value;
    bool replaced;
  } cases[] = {
      {"500", 500, false},
      {" 200 ", 200, false},
      {"900", 800, true},
      {"-5", 200, true},
      {"99999999999", std::nullopt, false},
      {"5e2", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto held = ReadWholeNumberWithin(c.text, 200, 800);
    ASSERT_EQ(held.has_value(), c.value.has_value());
    // The value and the flag are checked only where a value is expected.
    if (!held) continue;
    EXPECT_EQ(held->Value, *c.value);
    EXPECT_EQ(held->Replaced, c.replaced);
  }
}
