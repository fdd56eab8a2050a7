#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "model/text/number_text.h"

namespace {

// What the standard library's own conversions give, the texts the program wrote before.
template <typename Real, typename... Format>
std::string ToChars(Real value, Format... format) {
  char text[512];
  const auto end = std::to_chars(text, text + sizeof text, value, format...).ptr;
  return {text, end};
}

std::optional<double> FromChars(const std::string& text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Bit patterns drawn at random: every exponent, subnormals, infinities and NaNs alike.
double RandomDouble(std::mt19937_64& random) {
  return std::bit_cast<double>(random());
}

float RandomFloat(std::mt19937_64& random) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(random()));
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

constexpr double Subnormal = std::numeric_limits<double>::denorm_min();
constexpr float SubnormalFloat = std::numeric_limits<float>::denorm_min();

}  // namespace

TEST(NumberText, ShortestTextOfKnownValues) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {
      {0.1, "0.1"},
      {1e23, "1e+23"},  // the nearest double lies below 10^23, yet "1e+23" reads back as it
      {0.3, "0.3"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.0, "-0"},
      {0.0, "0"},
      {5e-324, "5e-324"},  // the smallest subnormal
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 rounds to even, fixed is as short
      {123456.0, "123456"},
      {1e16, "1e+16"},
      {0.001, "0.001"},  // fixed and scientific as long: fixed
      {0.0001, "1e-04"},
      {-2.5, "-2.5"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
  };
  for (const auto& c : doubles) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortestText(c.value), c.text);
  }
  const struct {
    float value;
    const char* text;
  } floats[] = {
      {0.1f, "0.1"},
      {0.145f, "0.145"},
      {123456789.0f, "123456792"},  // a whole number: its exact digits
      {16777217.0f, "16777216"},    // 2^24 + 1 is no float
      {3.4028235e38f, "3.4028235e+38"},
      {1e-45f, "1e-45"},  // the smallest subnormal
      {1.1754944e-38f, "1.1754944e-38"},
      {-0.0f, "-0"},
  };
  for (const auto& c : floats) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortestText(c.value), c.text);
  }
}

TEST(NumberText, FixedAndScientificTextsOfKnownValues) {
  const struct {
    std::string written;
    const char* text;
  } cases[] = {
      {FixedText(0.125, 2), "0.12"},  // an exact half goes to the even digit
      {FixedText(0.375, 2), "0.38"},
      {FixedText(2.5, 0), "2"},
      {FixedText(3.5, 0), "4"},
      {FixedText(0.145, 2), "0.14"},  // the double nearest 0.145 lies below it
      {FixedText(-0.0, 2), "-0.00"},
      {FixedText(-0.001, 2), "-0.00"},
      {FixedText(1e23, 1), "99999999999999991611392.0"},
      {FixedText(Subnormal, 3), "0.000"},
      {ShortestFixedText(1e23), "99999999999999991611392"},
      {ShortestFixedText(1e-7), "0.0000001"},
      {ShortestFixedText(0.145f), "0.145"},
      {ScientificText(1234.5, 3), "1.234e+03"},  // the exact half again to even
      {ScientificText(1234.5, 9), "1.234500000e+03"},
      {ScientificText(static_cast<double>(SubnormalFloat), 9), "1.401298464e-45"},
      {ScientificText(1e-300, 2), "1.00e-300"},
      {ScientificText(-0.0, 2), "-0.00e+00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.text);
}

TEST(NumberText, ReadsDecimalsWhateverTheLocale) {
  // A locale whose decimal point is a comma, where one is installed, must change nothing.
  const locale_t comma = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t{});
  const locale_t before = comma != locale_t{} ? uselocale(comma) : locale_t{};
  EXPECT_EQ(ReadNumber("2.5"), 2.5);
  EXPECT_EQ(ReadNumber("1e23"), 1e23);
  EXPECT_EQ(ReadNumber("0.1"), 0.1);
  EXPECT_EQ(ReadNumber("9007199254740993"), 9007199254740992.0);  // the halfway case to even
  EXPECT_EQ(ReadNumber("4.9406564584124654e-324"), Subnormal);
  EXPECT_EQ(ReadNumber("1e-400"), 0.0);
  EXPECT_EQ(ReadNumber("1e400"), HUGE_VAL);
  EXPECT_TRUE(std::signbit(*ReadNumber("-0")));
  EXPECT_EQ(ReadNumber(""), std::nullopt);
  EXPECT_EQ(ReadNumber("2,5"), std::nullopt);
  EXPECT_EQ(ReadNumber("2.5 "), std::nullopt);
  EXPECT_EQ(ShortestText(2.5), "2.5");
  EXPECT_EQ(FixedText(2.5, 1), "2.5");
  if (comma != locale_t{}) {
    uselocale(before);
    freelocale(comma);
  }
}

// Random values of every kind against the standard library's conversions: the texts the
// program writes, and the values it reads back, stay exactly what they were.
TEST(NumberText, AgreesWithTheStandardConversionsOnRandomValues) {
  std::mt19937_64 random(20261214);
  constexpr int Draws = 100'000;  // a double and a float each
  int differences = 0;
  for (int draw = 0; draw < Draws && differences < 10; ++draw) {
    const double number = RandomDouble(random);
    const float single = RandomFloat(random);
    const std::string shortest = ShortestText(number);
    const bool same = shortest == ToChars(number) && ShortestText(single) == ToChars(single);
    const std::optional<double> read = ReadNumber(shortest);
    const bool readSame = std::isnan(number) || (read && SameBits(*read, number));
    EXPECT_TRUE(same && readSame) << shortest << " " << ToChars(number) << " / "
                                  << ShortestText(single) << " " << ToChars(single);
    differences += !(same && readSame);
  }
  // The rarer texts on fewer draws, as their fixed forms run to hundreds of digits: fixed
  // shortest, the rounded forms, and longer decimals read.
  for (int draw = 0; draw < Draws / 50 && differences < 10; ++draw) {
    const double number = RandomDouble(random);
    const float single = RandomFloat(random);
    const int decimals = static_cast<int>(random() % 12);
    const std::string longer = ToChars(number, std::chars_format::scientific, 20);
    const std::optional<double> read = ReadNumber(longer);
    const bool same =
        ShortestFixedText(number) == ToChars(number, std::chars_format::fixed) &&
        ShortestFixedText(single) == ToChars(single, std::chars_format::fixed) &&
        FixedText(number, decimals) == ToChars(number, std::chars_format::fixed, decimals) &&
        ScientificText(number, decimals) ==
            ToChars(number, std::chars_format::scientific, decimals) &&
        (std::isnan(number) || (read && FromChars(longer) && SameBits(*read, *FromChars(longer))));
    EXPECT_TRUE(same) << longer;
    differences += !same;
  }
}
