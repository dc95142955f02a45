/*
 * Checks the small pure functions that payroll relies on to write amounts and hours, recognise
 * codes and count vacation days. None of them needs the host fixture or a database, so each
 * expectation stands by itself.
 */
#include <gtest/gtest.h>

#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "platform/payroll/event_reference.h"
#include "platform/payroll/vacation/vacation_days.h"
#include "platform/payroll/value_mask.h"

namespace folha {
namespace {

TEST(ValueMask, RoundsOrTruncatesAndNeverCutsAnAmount) {
  // The half cent rounds up, and a value that rounds to zero loses its minus sign. The TR mask
  // keeps three decimals and drops the rest: rounding would end in 568.
  EXPECT_EQ(nFormatStr(kMascFloat, 1234567890.005), "1.234.567.890,01");
  EXPECT_EQ(nFormatStr(kMascFloat, -0.004), "0,00");
  EXPECT_EQ(nFormatStr("TR(9,3);MP(99999Z,ZZZ)", -1234.5678), "-1234,567");
}

TEST(EventReference, HoursFollowTheCompanysStyle) {
  // Times come in minutes: 445 is 7 h 25, and 440 is 7.33 hours. The 59.6 is rounded before it is
  // split, giving 1:00 and not 0:60.
  EXPECT_EQ(FormatTime(-445, false, "000"), "-007:25");
  EXPECT_EQ(FormatTime(440, true, "0"), "7,33");
  EXPECT_EQ(GetReferEvent(tipo_referencia::kHoras, 59.6, {}), "1:00");
  EXPECT_EQ(GetReferEvent(tipo_referencia::kHoras, 100, {.hundredths = true}), "1,66");
  EXPECT_EQ(GetReferEvent(tipo_referencia::kHoras, 100, {.hundredths = true, .rounded = true}), "1,67");
}

TEST(EventKinds, MatchWholeCodes) {
  EXPECT_TRUE(EhEstruturaPlanoSaude("97.09.14"));
  for (const char* other : {"97.09.00", "97.09.15", "97.09.1", "97.09.01.01"}) {
    EXPECT_FALSE(EhEstruturaPlanoSaude(other)) << other;
  }
  EXPECT_TRUE(BitLigado("1;2;14", 14));
  EXPECT_FALSE(BitLigado("1;2;14", 4));
}

TEST(VacationDays, SoldAndDisregardedDaysAreNoLeave) {
  const TControleFerias vacation{.start = Date(2025, 12, 10),
                                 .end = Date(2026, 1, 9),
                                 .days = 20,
                                 .firstSoldDay = Date(2025, 12, 10),
                                 .soldDays = 10,
                                 .disregarded = {Date(2025, 12, 25)}};

  EXPECT_EQ(vacation.DaysTaken(), 20);
  // From 10/12 to 31/12 there are 22 days, less ten sold and 25/12.
  EXPECT_EQ(vacation.DaysTakenBetween(Date(2025, 12, 1), Date(2025, 12, 31)), 11);
}

}  // namespace
}  // namespace folha
