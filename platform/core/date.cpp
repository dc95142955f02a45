/*
 * Converts between day serials and calendar dates, and builds month arithmetic, parsing and
 * formatting on that. A date made from year, month and day passes the validating constructor, so a
 * month step that leaves the years 1 to 9999 throws there. Months are counted in two ways:
 * AddMonths and the TimeStamp functions stop at a shorter month's last day, while MonthsAfter and
 * the Reached functions move on to the day after it. The two disagree at month ends and are not
 * interchangeable.
 */
#include "platform/core/date.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kZeroDate = chrono::year(1899) / 12 / 30;
constexpr int kLastYear = 9999;

constexpr std::array<std::string_view, kMonthsInYear> kMonthNames = {
    "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
constexpr std::array<std::string_view, kDaysInWeek> kWeekdayNames = {"Domingo", "Segunda", "Terça", "Quarta",
                                                                     "Quinta",  "Sexta",   "Sábado"};

struct Civil {
  int year;
  int month;
  int day;
};

Civil ToCivil(Date date) {
  const chrono::year_month_day civil(kZeroDate + chrono::days(date.Serial()));
  return {static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
          static_cast<int>(static_cast<unsigned>(civil.day()))};
}

int DaysOf(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

// The order of the tests matters: DaysOf is asked only once year and month are known to be in
// range.
bool IsCalendarDay(int year, int month, int day) {
  return year >= 1 && year <= kLastYear && month >= 1 && month <= kMonthsInYear && day >= 1 &&
         day <= DaysOf(year, month);
}

// Pads but never cuts: 7 in width 2 gives "07", while 123 hours in width 2 stay "123".
void AppendPadded(std::string& text, std::int64_t number, std::size_t width) {
  const std::string digits = std::to_string(number);
  if (digits.size() < width) text.append(width - digits.size(), '0');
  text += digits;
}

/// Takes `token` off the front of `pattern` when it stands there, in either case.
bool Take(std::string_view& pattern, std::string_view token) {
  if (!SameText(pattern.substr(0, token.size()), token)) return false;
  pattern.remove_prefix(token.size());
  return true;
}

// Counts with AddMonths, so 31/01/2025 to 28/02/2025 is one whole month, where MonthsReached gives
// 0. Reversed dates are swapped and the result negated, so the count is taken from the earlier
// date either way.
int WholeMonths(Date from, Date to) {
  if (to < from) return -WholeMonths(to, from);
  const int months = (to.Year() - from.Year()) * kMonthsInYear + to.Month() - from.Month();
  return from.AddMonths(months) > to ? months - 1 : months;
}

}  // namespace

Date::Date(int year, int month, int day) {
  if (!IsCalendarDay(year, month, day)) {
    throw EConvertError("'" + std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) +
                        "' não é uma data válida.");
  }
  serial_ = static_cast<int>((chrono::sys_days(chrono::year(year) / month / day) - kZeroDate).count());
}

int Date::Year() const { return ToCivil(*this).year; }
int Date::Month() const { return ToCivil(*this).month; }
int Date::Day() const { return ToCivil(*this).day; }

// The library numbers Sunday as 0; the added 1 matches the Weekday enum.
int Date::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(kZeroDate + chrono::days(serial_)).c_encoding()) + 1;
}

Date Date::FirstOfMonth() const { return *this - (Day() - 1); }
Date Date::LastOfMonth() const { return *this + (DaysInMonth() - Day()); }

int Date::DaysInMonth() const {
  const Civil civil = ToCivil(*this);
  return DaysOf(civil.year, civil.month);
}

Date Date::AddMonths(int months) const {
  const Civil civil = ToCivil(*this);
  // Numbers the months from January of year 0, so that division and remainder give the year and
  // month back. One month after 31/01/2025 is index 24301, which is year 2025, remainder 1, hence
  // February; the day then drops from 31 to 28. The 64-bit sum keeps a huge count from overflowing
  // before the constructor can reject the year.
  const std::int64_t index = std::int64_t{months} + civil.year * kMonthsInYear + civil.month - 1;
  const Date first(static_cast<int>(index / kMonthsInYear), static_cast<int>(index % kMonthsInYear) + 1, 1);
  return first + (std::min(civil.day, first.DaysInMonth()) - 1);
}

Date Date::AddYears(int years) const {
  // The clamp keeps the product within int without hiding an excessive count: 9999 years either
  // way already leave the calendar from any valid year, so AddMonths still throws.
  return AddMonths(std::clamp(years, -kLastYear, kLastYear) * kMonthsInYear);
}

Date MonthsAfter(Date start, int months) {
  const Date sameDay = start.AddMonths(months);
  // A shorter month holds its last day in place of the missing one; the count ends on the day after.
  return sameDay.Day() == start.Day() ? sameDay : sameDay + 1;
}

Date YearsAfter(Date start, int years) {
  return MonthsAfter(start, std::clamp(years, -kLastYear, kLastYear) * kMonthsInYear);
}

// The difference of the month numbers ignores the days, so it can be one too high. From 31/01/2025
// to 01/03/2025 it is 2, but two months end on 31/03, so 1 has been reached.
int MonthsReached(Date from, Date to) {
  if (to < from) return -MonthsReached(to, from);
  const int months = (to.Year() - from.Year()) * kMonthsInYear + to.Month() - from.Month();
  return MonthsAfter(from, months) > to ? months - 1 : months;
}

// Integer division drops the unfinished year toward zero: 23 months are 1 year, and -23 are -1.
int YearsReached(Date from, Date to) { return MonthsReached(from, to) / kMonthsInYear; }

bool DateRange::Overlaps(const DateRange& other) const {
  // An empty range overlaps nothing, since its own first day already lies after its own last.
  return std::max(first, other.first) <= std::min(last, other.last);
}

std::string DateToStr(Date date) {
  const Civil civil = ToCivil(date);
  std::string text;
  AppendPadded(text, civil.day, 2);
  AppendPadded(text += '/', civil.month, 2);
  AppendPadded(text += '/', civil.year, 4);
  return text;
}

std::string FormatDateTime(std::string_view pattern, DateTime moment) {
  const Civil civil = ToCivil(moment.date);
  const chrono::hh_mm_ss time{chrono::seconds(moment.seconds)};

  std::string text;
  // Longer tokens must be tried before their own beginnings: with "mm" first, "mmmm" would print
  // the month number twice. "mm" is the month wherever it stands, even after "hh"; minutes are
  // "nn". Characters that start no token are copied as they are.
  while (!pattern.empty()) {
    if (Take(pattern, "yyyy")) {
      AppendPadded(text, civil.year, 4);
    } else if (Take(pattern, "yy")) {
      AppendPadded(text, civil.year % 100, 2);
    } else if (Take(pattern, "mmmm")) {
      text += kMonthNames[civil.month - 1];
    } else if (Take(pattern, "mmm")) {
      text += Substring(kMonthNames[civil.month - 1], 0, 3);
    } else if (Take(pattern, "mm")) {
      AppendPadded(text, civil.month, 2);
    } else if (Take(pattern, "dddd")) {
      text += GetDiaSemana(moment.date);
    } else if (Take(pattern, "dd")) {
      AppendPadded(text, civil.day, 2);
    } else if (Take(pattern, "hh")) {
      AppendPadded(text, time.hours().count(), 2);
    } else if (Take(pattern, "nn")) {
      AppendPadded(text, time.minutes().count(), 2);
    } else if (Take(pattern, "ss")) {
      AppendPadded(text, time.seconds().count(), 2);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string FormatDateTime(std::string_view pattern, Date date) {
  return FormatDateTime(pattern, DateTime{date});
}

std::optional<Date> TryStrToDate(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Turns away signs, letters and blanks inside the date before any number is read.
  if (trimmed.find_first_not_of("0123456789/") != std::string::npos) return std::nullopt;

  const auto pieces = Split(trimmed, '/');
  // The year needs exactly four digits, so "1/2/25" is refused rather than assigned to a century.
  if (pieces.size() != 3 || pieces[2].size() != 4) return std::nullopt;

  const int day = StrToIntDef(pieces[0]);
  const int month = StrToIntDef(pieces[1]);
  const int year = StrToIntDef(pieces[2]);
  // Checked here because the constructor would throw, while this function reports a bad date by
  // returning nothing.
  if (!IsCalendarDay(year, month, day)) return std::nullopt;
  return Date(year, month, day);
}

Date StrToDate(std::string_view text) {
  if (const auto date = TryStrToDate(text)) return *date;
  throw EConvertError("'" + std::string(text) + "' não é uma data válida.");
}

Date StrToDateDef(std::string_view text, Date fallback) { return TryStrToDate(text).value_or(fallback); }

std::string_view GetDiaSemana(Date date) { return kWeekdayNames[date.DayOfWeek() - 1]; }

// Months and years clip at month ends, as AddMonths does: one month from 31/01/2025 is 28/02/2025.
// For the legal count use MonthsAfter.
Date TimeStampAdd(TimeUnit unit, int count, Date date) {
  if (unit == TimeUnit::Days) return date + count;
  return unit == TimeUnit::Months ? date.AddMonths(count) : date.AddYears(count);
}

int TimeStampDiff(TimeUnit unit, Date from, Date to) {
  if (unit == TimeUnit::Days) return to - from;
  const int months = WholeMonths(from, to);
  return unit == TimeUnit::Months ? months : months / kMonthsInYear;
}

std::string ConverteMinutoEmHoraStr(int minutes, bool hundredths, std::string_view pattern) {
  // Widened before the absolute value is taken, because the lowest int has no positive counterpart
  // in int. Hours and rest are thus never negative, and the sign is written once in front: -90
  // minutes give 1 and 30, shown as "-01:30" by "%h:%mm".
  const auto [hours, rest] = std::div(std::abs(std::int64_t{minutes}), std::int64_t{60});

  std::string text = minutes < 0 ? "-" : "";
  while (!pattern.empty()) {
    // Must precede "%h", which would otherwise match first and leave "hh" in the text.
    if (Take(pattern, "%hhh")) {
      AppendPadded(text, hours, 3);
    } else if (Take(pattern, "%h")) {
      // Only the colon is consumed here; the next turn takes "%mm". With hundredths, 630 minutes
      // under "%h:%mm" become "10", then a comma, then 30 * 100 / 60 = 50.
      AppendPadded(text, hours, 2);
    } else if (hundredths && pattern.starts_with(":%mm")) {
      text += ',';
      pattern.remove_prefix(1);
    } else if (Take(pattern, "%mm")) {
      AppendPadded(text, hundredths ? RoundToInt(static_cast<double>(rest) * 100 / kMinutesPerHour) : rest,
                   2);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string ConverteMinutoEmHoraStrDef(int minutes, bool hundredths, std::string_view pattern,
                                       std::string_view fallback) {
  // The fallback replaces the whole text, so the pattern plays no part at zero.
  return minutes == 0 ? std::string(fallback) : ConverteMinutoEmHoraStr(minutes, hundredths, pattern);
}

}  // namespace folha
