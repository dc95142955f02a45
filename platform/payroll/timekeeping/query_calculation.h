#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/timekeeping/work_schedule.h"

namespace folha {

/// A day, or the part of one, that an employee spends in one situation.
struct TDadosPreCalc {
  Date date;
  DayType dayType = DayType::None;
  int situation = 0;  ///< A kind of situation: working, vacation, a leave.
  int minutes = 0;    ///< How much of the day's scheduled work falls to this situation.
};

/// The days of a calculated period. Day indexes count from 1, and the data of one day from 0.
class TpylOPreCalculo {
 public:
  /// Null outside the period, and before the admission.
  const TDadosPreCalc* GetDados(int dayIndex, int k) const;
  /// The highest k of a day; -1 when it has no data.
  int GetHighPeriodo(int dayIndex) const;

 private:
  friend class TCalculoConsulta;

  std::vector<std::vector<TDadosPreCalc>> days_;
};

/// Works out, from schedule, holidays and leaves, what each day of a period is for an employee. It only
/// reads, and keeps the schedules and holidays that it has met for the next employee.
class TCalculoConsulta {
 public:
  struct Request {
    int company = 0;
    int contract = 0;
    Date start;
    Date end;
  };

  /// The result holds until the next call.
  const TpylOPreCalculo& Executar(const Request& request);

 private:
  ScheduleDay ScheduledDay(int schedule, int holidayTable, Date day);

  std::map<int, WorkWeek> weeks_;
  std::map<int, std::set<Date>> holidays_;
  TpylOPreCalculo result_;
};

}  // namespace folha
