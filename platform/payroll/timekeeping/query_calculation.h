#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/timekeeping/employee_groups.h"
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

  /// Lets the employees that the run will ask for, in its order, be read a small group at a time, for
  /// periods within `days`. Any other request is read alone, as it is without this.
  void Expect(const EmployeeGroups& employees, DateRange days);

  /// The result holds until the next call.
  const TpylOPreCalculo& Executar(const Request& request);

  // What the calculation reads of an employee.

  /// A code that changes over time, in force from the date of each change.
  class History {
   public:
    void Add(Date from, int code) { codes_[from] = code; }
    /// 0 before the first change.
    int At(Date day) const;

   private:
    std::map<Date, int> codes_;
  };

  struct Leave {
    Date start;
    std::optional<Date> end;  ///< None while it goes on.
    Stretch hours;            ///< None for whole days.
    int type = 0;
    int paidDays = 0;
  };

  /// What an employee's days are worked out from.
  struct Readings {
    struct Contract {
      Date admission;
      Date dismissal;  ///< The zero date while the contract goes on.
    };
    std::optional<Contract> contract;  ///< None when there is no such contract.
    History schedules;
    History holidayTables;
    std::vector<Leave> leaves;  ///< By start.
  };

 private:
  static Readings ReadAlone(const Request& request);
  static std::map<int, Readings> ReadGroup(const EmployeeGroups::Group& group, DateRange days);
  ScheduleDay ScheduledDay(int schedule, int holidayTable, Date day);

  EmployeeGroups expected_;
  DateRange expectedDays_;
  GroupRows<Readings> group_;
  std::map<int, WorkWeek> weeks_;
  std::map<int, std::set<Date>> holidays_;
  TpylOPreCalculo result_;
};

}  // namespace folha
