/*
 * Checks the rounding and truncating of amounts to cents, and the passage between numbers and
 * Brazilian text in both directions. The amounts are compared with EXPECT_EQ and no tolerance, so
 * a result has to be the very double that the expected literal denotes.
 */
#include "platform/core/number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/core/error.h"

namespace folha {
namespace {

TEST(Rounding, IsRightInDecimalTerms) {
  const struct {
    const char* name;
    double value, rounded, truncated;
  } kCases[] = {
      {"a half that binary holds too low", 1.005, 1.01, 1.00},
      {"a negative half goes away from zero", -2.675, -2.68, -2.67},
      {"an exact amount that binary holds too low", 4.35, 4.35, 4.35},
      {"a sum that binary holds too high", 0.1 + 0.2, 0.30, 0.30},
      {"earnings less deductions", 98765.43 - 98765.33, 0.10, 0.10},
      {"a base just short of the half", 1.004999999, 1.00, 1.00},
      {"a half of a large amount", 123456789.125, 123456789.13, 123456789.12},
  };
  for (const auto& situation : kCases) {
    EXPECT_EQ(RoundValor(situation.value), situation.rounded) << situation.name;
    EXPECT_EQ(TruncateValor(situation.value), situation.truncated) << situation.name;
  }
}

TEST(Rounding, HoldsForEveryHalfCentUpToAThousand) {
  // Each count of cents gives one half: 100 makes 1005 / 1000.0 = 1.005, which must become 1.01 on
  // whichever side of the half binary holds it.
  for (int cents = 0; cents < 100'000; ++cents) {
    ASSERT_EQ(RoundValor((cents * 10 + 5) / 1000.0), (cents + 1) / 100.0);
    ASSERT_EQ(TruncateValor(cents / 100.0), cents / 100.0);
  }
}

TEST(Rounding, GivesNoNegativeZeroInfinityOrOverflow) {
  // Negative zero equals zero, so a plain comparison would miss the sign that could print as
  // "-0,00".
  EXPECT_FALSE(std::signbit(RoundValor(-0.004)));
  EXPECT_FALSE(std::signbit(TruncateValor(-0.009)));
  EXPECT_EQ(Dividir(7, 0), 0);
  // A value beyond the range of int stops at its limit.
  EXPECT_EQ(RoundToInt(-1e300), INT_MIN);
}

// The mask is written with a comma for thousands and a point for decimals, and the text comes out
// with the two exchanged. A # after the point is dropped when it has no digit to show: 30 under
// 0.## is "30", without a comma.
TEST(NumberText, FollowsItsMask) {
  const struct {
    const char* mask;
    double value;
    const char* text;
  } kCases[] = {
      {"#,##0.00", 1234567.895, "1.234.567,90"},
      {"#,##0.00", -999.995, "-1.000,00"},
      {"#,##0.00", -0.001, "0,00"},
      {"#,#0.00", 27.5, "27,50"},
      {"#0.00", 1234.5, "1234,50"},
      {"0000", 13, "0013"},
      {"0.00##", 13.636363, "13,6364"},
      {"0.##", 30, "30"},
      {"#,##0.00 %", 7.5, "7,50 %"},
      {"#0.000000000", 0.123456789, "0,123456789"},
  };
  for (const auto& [mask, value, text] : kCases) EXPECT_EQ(FormatFloat(mask, value), text) << mask;
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
}

TEST(NumberText, IsReadOnlyInBrazilianForm) {
  EXPECT_EQ(StrToFloat(" -1.234.567,50 "), -1234567.5);
  EXPECT_EQ(StrToFloat("1234,5"), 1234.5);
  // A point may only part groups of thousands, so "12.5" is refused and not read as 125 or as
  // twelve and a half.
  for (const char* text : {"", "-", ",", "12.5", "0.500", "1234.567", "1,2,3", "1e5", "nan", "1 2"}) {
    EXPECT_FALSE(TryStrToFloat(text)) << text;
  }

  EXPECT_EQ(StrToInt(" +42 "), 42);
  for (const char* text : {"", "+-1", "1,0", "2147483648", "1) or (1=1"}) {
    EXPECT_THROW(StrToInt(text), EConvertError) << text;
  }
}

}  // namespace
}  // namespace folha
