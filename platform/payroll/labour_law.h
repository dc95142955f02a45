#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/date.h"

// The spans of time that the labour law fixes and that more than one rule needs.

namespace folha {

/// A month of salary has thirty days, whatever the calendar says.
inline constexpr int kDaysOfPay = 30;

/// The days of service from which a month counts as a whole one.
inline constexpr int kDaysThatMakeAMonth = 15;

/// The prior notice; an employer's grows with each year of service (Lei 12.506/2011).
inline constexpr int kBasicNotice = 30;
inline constexpr int kNoticePerYear = 3;
inline constexpr int kLongestNotice = 90;

/// The last day of a notice of `days` counted from `from`: the day from which it counts is left out and the
/// last one is counted (Súmula 380 TST; Código Civil art. 132), so that thirty days from 15/10 end on 14/11.
constexpr Date NoticeEnd(Date from, int days) { return from + days; }

/// The notice that the law gives for whole years of service.
constexpr int LegalNotice(int years) {
  return std::min(kBasicNotice + kNoticePerYear * years, kLongestNotice);
}

/// What a termination by mutual agreement pays of the indemnified notice and of the FGTS fine (CLT art.
/// 484-A); the rest of what it pays is due whole.
inline constexpr double kMutualAgreementShare = 0.5;

/// The days by which a vacation is announced before it starts (CLT art. 135).
inline constexpr int kVacationNoticeDays = 30;

/// A night hour lasts 52 minutes and 30 seconds (CLT art. 73 § 1).
inline constexpr double kNightHourMinutes = 52.5;

/// The minutes that so many minutes of the clock worked at night count for, to the nearest whole minute: a
/// night from 22:00 to 05:00 is worth eight hours.
inline int ReducedNightMinutes(int clockMinutes) {
  return static_cast<int>(std::lround(clockMinutes * 60 / kNightHourMinutes));
}

/// The last day of an acquisition period that nothing has cut short or prolonged (CLT art. 130).
inline Date FullPeriodEnd(Date start) { return YearsAfter(start, 1) - 1; }

/// The last day of the twelve months that follow an acquisition period, within which its vacation is to be
/// granted (CLT art. 134); a vacation granted after it is paid twice (art. 137).
inline Date ConcessionPeriodEnd(Date acquisitionEnd) { return FullPeriodEnd(acquisitionEnd + 1); }

}  // namespace folha
