#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace folha {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
inline constexpr int kDaysInWeek = 7;
inline constexpr int kMonthsInYear = 12;

enum Weekday { kSunday = 1, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

/// A calendar day. The default is the zero date, 30/12/1899, which stands for "no date".
class Date {
 public:
  constexpr Date() = default;
  /// Throws EConvertError when there is no such day in the years 1 to 9999.
  Date(int year, int month, int day);

  /// The day that lies `days` after the zero date.
  static constexpr Date FromSerial(int days) {
    Date date;
    date.serial_ = days;
    return date;
  }

  constexpr int Serial() const { return serial_; }
  constexpr bool IsZero() const { return serial_ == 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// A `Weekday`: 1 is Sunday, 7 Saturday.
  int DayOfWeek() const;

  Date FirstOfMonth() const;
  Date LastOfMonth() const;
  int DaysInMonth() const;
  /// The same day of another month, or that month's last day when it is shorter.
  Date AddMonths(int months) const;
  Date AddYears(int years) const;

  friend constexpr auto operator<=>(Date, Date) = default;
  friend constexpr Date operator+(Date date, int days) { return FromSerial(date.serial_ + days); }
  friend constexpr Date operator-(Date date, int days) { return FromSerial(date.serial_ - days); }
  friend constexpr int operator-(Date to, Date from) { return to.serial_ - from.serial_; }
  constexpr Date& operator++() { return *this = *this + 1; }

 private:
  int serial_ = 0;
};

/// The days from `first` to `last`, both included; none when `last` is the earlier.
struct DateRange {
  Date first;
  Date last;

  bool Holds(Date day) const { return first <= day && day <= last; }
  bool Overlaps(const DateRange& other) const;
  bool operator==(const DateRange&) const = default;
};

/// A moment, to the second, in local time.
struct DateTime {
  Date date;
  int seconds = 0;  ///< Since midnight.

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

/// "dd/mm/yyyy".
std::string DateToStr(Date date);
/// Replaces yyyy, yy, mmmm (the month's name), mmm (its first three letters), mm, dddd (the
/// weekday), dd, hh, nn and ss, in either case.
std::string FormatDateTime(std::string_view pattern, DateTime moment);
std::string FormatDateTime(std::string_view pattern, Date date);

/// Reads "d/m/yyyy", with blanks around it; nothing when the text is no date.
std::optional<Date> TryStrToDate(std::string_view text);
/// The same, but throws EConvertError showing the text.
Date StrToDate(std::string_view text);
Date StrToDateDef(std::string_view text, Date fallback = {});

/// The weekday's name: "Domingo", "Segunda" to "Sexta", "Sábado".
std::string_view GetDiaSemana(Date date);

/// Months and years as the law counts them (Lei 810/1949): a count from `start` reaches the same day of the
/// later month, or the first day after it when that month lacks the day. A year from 29/02/2024 reaches
/// 01/03/2025, and a month from 31/01/2025 reaches 01/03/2025. Every count of service, of an acquisition
/// period, of a notice or of a stability goes by it.
Date MonthsAfter(Date start, int months);
Date YearsAfter(Date start, int years);
/// The whole months, or years, counted from `from` that `to` has reached; negative when `to` is the earlier.
/// Service from `from` through a last day has lasted the years that the day after it has reached.
int MonthsReached(Date from, Date to);
int YearsReached(Date from, Date to);

enum class TimeUnit { Days = 4, Months = 6, Years = 8 };

Date TimeStampAdd(TimeUnit unit, int count, Date date);
/// Whole units from `from` to `to`; negative when `to` is the earlier.
int TimeStampDiff(TimeUnit unit, Date from, Date to);

/// Minutes as hours. In the pattern "%h" is the hours in at least two digits, "%hhh" in at least three,
/// and "%mm" the rest: minutes, or else hundredths, before which a colon becomes a comma ("10,50").
std::string ConverteMinutoEmHoraStr(int minutes, bool hundredths, std::string_view pattern);
/// The same, but `fallback` for zero minutes.
std::string ConverteMinutoEmHoraStrDef(int minutes, bool hundredths, std::string_view pattern,
                                       std::string_view fallback);

}  // namespace folha
