#pragma once

#include <string>
#include <string_view>

#include "platform/core/date.h"
#include "platform/data/sql.h"

namespace folha {

/// The whole days in that many minutes; 0 for a day without a workload.
int WholeWorkingDays(double minutes, int dailyMinutes);

/// Shows in days the references that a payroll stores as hours, for one employee at a time.
class TnHorasParaDia {
 public:
  /// Serves the contracts of two code lists, with the schedule and salary in force on `date`. They are
  /// read on first use.
  TnHorasParaDia(std::string_view companies, std::string_view contracts, Date date);

  void SetFuncionario(int company, int contract);
  bool GetFuncHorista() const { return hourly_; }
  /// The minutes of the employee's day; 0 without a schedule.
  int PegaCargaDiaria() const { return dailyMinutes_; }

  /// Whether the structure pays or deducts whole days: salary, sickness aid and absences, but not overtime.
  static bool ConverteParaDias(std::string_view structure);
  /// The whole days in that many minutes.
  int ConverterEmDia(double minutes) const { return WholeWorkingDays(minutes, dailyMinutes_); }

  /// The hours of a month and those of them that were worked, in minutes.
  struct MonthHours {
    Date lastDay;
    double total = 0;
    double worked = 0;
  };

  /// A reference in minutes as days, such as "30,00"; empty when it is better left in hours. With the
  /// month's hours given, whoever worked them all has worked the month's calendar days.
  std::string GetReferEventMask(std::string_view structure, double minutes, const MonthHours& month) const;

 private:
  SqlFragment filter_;
  Date date_;
  Cursor contracts_;
  bool hourly_ = false;
  int dailyMinutes_ = 0;
};

}  // namespace folha
