#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/process_module.h"
#include "platform/payroll/timekeeping/employee_groups.h"
#include "platform/payroll/timekeeping/query_calculation.h"

namespace folha::host {

/// The hours of some days, in minutes.
struct WorkedHours {
  int normal = 0;
  int overtime = 0;
  int restDayWork = 0;
  int night = 0;  ///< By the clock; the payroll counts them in night hours.
  int missing = 0;

  /// Adds a day on which `due` minutes were scheduled. An entry without its exit counts for nothing.
  void AddDay(DayType type, int due, const std::vector<int>& punches);
};

/// Each collected day of an employee, with its punches in minutes.
using PunchesByDay = std::map<Date, std::vector<int>>;

/// Pairs the punches of employee `CodigoEmpresa`, `CodigoFuncContr` from `DataInicial` to `DataFinal`. It
/// posts nothing to a payroll, and leaves its results in three data sets:
///   CdsBatidaPonto  each punch, and each collected day without one; not active when nothing was collected
///   cdsApuracao     the entries and exits of each day with punches
///   cdsEventos      the totals of hours
/// A run over many employees may name them all beforehand in `Expected`, in the order in which it will ask
/// for them, as "company:contract" separated by commas (`EmployeeGroups::Written`): they are then read a
/// small group at a time, for the same `DataInicial` and `DataFinal`.
class TnPylDPPontoApuracao : public TnDMPowerParam {
 public:
  TnPylDPPontoApuracao();

  void Executar() override;

 private:
  /// Follows a change of the expected employees or of the period.
  void Expect(DateRange period);
  PunchesByDay LoadPunches(EmployeeKey employee, DateRange period);
  void AddDay(const Values& employee, Date day, const std::vector<int>& punches);
  void AddTotals(const Values& employee, const WorkedHours& hours);

  std::string expectedText_;
  DateRange expectedPeriod_;
  EmployeeGroups expected_;
  GroupRows<PunchesByDay> group_;
  TCalculoConsulta calendar_;
  TnClientDataSet records_;
  TnClientDataSet days_;
  TnClientDataSet events_;
};

}  // namespace folha::host
