/*
 * Checks how a Value is read as another type, compared with one of another type and shared between
 * copies, and how Format puts values into a text. Null and blank read as zero, false or no date,
 * while a text that is no number makes the As functions throw and the Try functions return
 * nullopt.
 */
#include "platform/core/value.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace folha {
namespace {

TEST(Values, ReadNullAndBlankAsNothing) {
  for (const Value& nothing : {Value(), Value(" ")}) {
    EXPECT_EQ(nothing.AsInteger(), 0);
    EXPECT_EQ(nothing.AsFloat(), 0);
    EXPECT_FALSE(nothing.AsBoolean());
    EXPECT_TRUE(nothing.AsDate().IsZero());
  }
}

TEST(Values, ConvertThroughBrazilianText) {
  EXPECT_EQ(Value(2.5).AsInteger(), 3);
  EXPECT_EQ(Value("1.234,5").AsFloat(), 1234.5);
  EXPECT_EQ(Value(1234.5).AsString(), "1234,5");
  EXPECT_EQ(Value(Date(1890, 1, 2)).AsString(), "02/01/1890");
  // The second part of a DateTime counts seconds from midnight, here 30600.
  EXPECT_EQ(Value("01/03/2025 08:30").AsDateTime(), (DateTime{Date(2025, 3, 1), 8 * 3600 + 30 * 60}));

  EXPECT_THROW(Value("abc").AsInteger(), EConvertError);
  EXPECT_THROW(Value(1e10).AsInteger(), EConvertError);
  // A number is not taken for a count of days.
  EXPECT_THROW(Value(45000).AsDate(), EConvertError);
}

TEST(Values, TellWhetherTheyReadAsNumbersWithoutThrowing) {
  EXPECT_EQ(Value("12,5").TryAsFloat(), 12.5);
  EXPECT_EQ(Value(" ").TryAsFloat(), 0);
  EXPECT_EQ(Value().TryAsFloat(), 0);
  EXPECT_EQ(Value("doze").TryAsFloat(), std::nullopt);
  EXPECT_EQ(Value(Date(2025, 9, 19)).TryAsFloat(), std::nullopt);
  EXPECT_THROW(Value("doze").AsFloat(), EConvertError);

  EXPECT_EQ(Value("7").TryAsInteger(), 7);
  EXPECT_EQ(Value(2.5).TryAsInteger(), 3);
  EXPECT_EQ(Value().TryAsInteger(), 0);
  // A number with a fraction is rounded, as 2.5 to 3 above, but a text with one is no integer.
  EXPECT_EQ(Value("7,5").TryAsInteger(), std::nullopt);
  EXPECT_EQ(Value(1e10).TryAsInteger(), std::nullopt);
  EXPECT_EQ(Value(Date(2025, 9, 19)).TryAsInteger(), std::nullopt);
}

TEST(Values, CompareAcrossTypes) {
  EXPECT_EQ(Value(1), Value(1.0));
  EXPECT_EQ(Value("02"), Value(2));
  EXPECT_EQ(Value(Date(2025, 3, 1)), Value("1/3/2025"));
  // Null reads as 0 and still differs from it.
  EXPECT_NE(Value(), Value(0));
  EXPECT_LT(Compare(Value(), -5), 0);
  // Compared as texts, "9" would come after "10".
  EXPECT_LT(Compare("9", 10), 0);
  EXPECT_LT(Compare(Date(2025, 3, 1), DateTime{Date(2025, 3, 1), 1}), 0);
}

TEST(Values, KeepASharedTextAliveForEveryCopy) {
  Value first = "Salário";
  const Value copy = first;
  // The same address shows that copying shares the characters; assigning to the first must then
  // leave them to the copy.
  EXPECT_EQ(copy.View().data(), first.View().data());
  first = 7;
  EXPECT_EQ(copy.View(), "Salário");
}

TEST(Format, FillsPlacesInOrderOrByNumber) {
  // A numbered place also moves the count: after %0:s the next %s takes value 1, the 9.
  EXPECT_EQ(Format("%s: %d%% de %0:s, %s", {"INSS", 9}), "INSS: 9% de INSS, 9");
  EXPECT_THROW(Format("%s %s", {1}), EConvertError);
  EXPECT_THROW(Format("100%", {1}), EConvertError);
}

}  // namespace
}  // namespace folha
