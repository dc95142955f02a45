#include "platform/core/date.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/error.h"

namespace folha {
namespace {

TEST(Dates, AreReadAndWrittenDayFirst) {
  EXPECT_EQ(DateToStr(StrToDate(" 1/3/2025 ")), "01/03/2025");
  EXPECT_TRUE(StrToDate("30/12/1899").IsZero());
  EXPECT_EQ(FormatDateTime("dddd, DD/MM/yy - mmmm (mmm) hh:nn:ss", {Date(2025, 3, 1), 8 * 3600 + 5 * 60 + 9}),
            "Sábado, 01/03/25 - Março (Mar) 08:05:09");

  for (const char* text :
       {"", "29/02/2025", "31/04/2025", "1/13/2025", "1/3/25", "2025-03-01", "1/-3/2025"}) {
    EXPECT_THROW(StrToDate(text), EConvertError) << text;
  }
}

TEST(Dates, StepByMonthsWithinTheShorterMonth) {
  EXPECT_EQ(Date(2024, 1, 31).AddMonths(1), Date(2024, 2, 29));
  EXPECT_EQ(Date(2025, 1, 15).AddMonths(-13), Date(2023, 12, 15));
  EXPECT_EQ(Date(2024, 2, 29).AddYears(1), Date(2025, 2, 28));
  EXPECT_EQ(Date(2024, 2, 10).LastOfMonth(), Date(2024, 2, 29));
  EXPECT_THROW(Date(2025, 1, 1).AddMonths(INT_MAX), EConvertError);
}

TEST(Dates, CountOnlyWholeMonthsAndYearsOfService) {
  const Date admission(2020, 3, 15);
  EXPECT_EQ(TimeStampDiff(TimeUnit::Years, admission, Date(2025, 3, 14)), 4);
  EXPECT_EQ(TimeStampDiff(TimeUnit::Years, admission, Date(2025, 3, 15)), 5);
  EXPECT_EQ(TimeStampDiff(TimeUnit::Months, Date(2025, 1, 31), Date(2025, 2, 28)), 1);
  EXPECT_EQ(TimeStampDiff(TimeUnit::Months, Date(2020, 5, 14), admission), -1);
}

// Lei 810/1949, art. 3: a count from a day that the later month lacks ends on the first day after it.
TEST(Dates, TheLawsCountOfMonthsAndYearsEndsAfterAMissingDay) {
  const struct {
    const char* name;
    Date start;
    int months;
    Date reached;
  } kCases[] = {
      {"a year from 29 February", {2024, 2, 29}, 12, {2025, 3, 1}},
      {"four years from 29 February", {2024, 2, 29}, 48, {2028, 2, 29}},
      {"a month from the 31st", {2025, 1, 31}, 1, {2025, 3, 1}},
      {"a month from the 30th in a leap year", {2024, 1, 30}, 1, {2024, 3, 1}},
      {"a day that every month has", {2025, 3, 15}, 12, {2026, 3, 15}},
  };
  for (const auto& [name, start, months, reached] : kCases) {
    EXPECT_EQ(MonthsAfter(start, months), reached) << name;
    EXPECT_EQ(MonthsReached(start, reached), months) << name;
    EXPECT_EQ(MonthsReached(start, reached - 1), months - 1) << name;
  }
  EXPECT_EQ(YearsAfter(Date(2024, 2, 29), 1), Date(2025, 3, 1));
  EXPECT_EQ(YearsReached(Date(2024, 2, 29), Date(2025, 2, 28)), 0);
  EXPECT_EQ(YearsReached(Date(2024, 2, 29), Date(2025, 3, 1)), 1);
  EXPECT_EQ(YearsReached(Date(2020, 3, 15), Date(2025, 3, 14)), 4);
}

TEST(Hours, ShowMinutesOrHundredths) {
  EXPECT_EQ(ConverteMinutoEmHoraStr(440, false, "%h:%mm"), "07:20");
  EXPECT_EQ(ConverteMinutoEmHoraStr(460, true, "%hhh:%mm"), "007,67");
  EXPECT_EQ(ConverteMinutoEmHoraStr(-30, false, "%h:%mm"), "-00:30");
  EXPECT_EQ(ConverteMinutoEmHoraStrDef(0, false, "%h:%mm", "--"), "--");
}

}  // namespace
}  // namespace folha
