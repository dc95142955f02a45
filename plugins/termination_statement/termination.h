#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/payroll/event_reference.h"
#include "platform/payroll/termination_items.h"
#include "platform/payroll/vacation/vacation_rules.h"
#include "platform/report/parameters.h"
#include "plugins/termination_statement/options.h"

namespace folha::statement {

/// One row of the main data set: an event of a termination, with its amounts as stored.
struct EventRow : TEventoUtilizado {
  Bookmark row;
  int formField = 0;
  std::optional<int> homolognetCode;
  double premium = 0;  ///< The percentage of an overtime event.
  int remunerationWeight = 0;
};

/// One termination, with its amounts as stored.
struct Termination {
  /// Company, contract and complementary number.
  Values Key() const { return {company, contract, complement}; }
  bool IsComplementary() const { return complement != kRescisaoOriginal; }

  int company = 0;
  int contract = 0;
  int complement = kRescisaoOriginal;
  int labourUnion = 0;
  Date admission;
  Date date;
  Date payment;

  int daysWorked = 0;
  double salaryBalanceDays = 0;
  double noticeDays = 0;
  std::string vacationTwelfths;
  /// How the union counts twelfths, without a period's dates. Where the union or the contract does not say,
  /// the law's rule: a month of the acquisition period for fifteen days of service.
  ServedPeriod twelfthsRule;
  bool vacationByDay = false;

  int salaryType = 0;
  double contractSalary = 0;  ///< Per month or per hour, by the salary type.
  double finalSalary = 0;     ///< Per month.
  double remuneration = 0;
  double fgtsBalance = 0;
  bool paidAsTeacher = false;
  int monthlyMinutes = 0;
  int referenceUnit = 0;  ///< Of `folha_hora_dia`.
  HourStyle hours;

  std::vector<EventRow> events;  ///< In the order of the main data set; never empty.
};

/// Sorts the main data set by company, employee and termination, and the events of each as `oStep_1` says.
/// The query's own order holds when no order of employees was chosen.
void DefinirOrdenacao(TnClientDataSet& main, TnpqPowerParam& params, Ordering ordering);

/// Reads the termination that starts on the current row, and moves on to the next one or to the end.
Termination ReadTermination(TnClientDataSet& main);

/// Reads the columns that every query of events has. The event's kind of reference goes by several names.
TEventoUtilizado ReadEvent(const TnClientDataSet& row, const TField& referenceKind);

}  // namespace folha::statement
