#pragma once

#include <vector>

#include "platform/payroll/calculation/contract.h"
#include "platform/payroll/codes.h"

namespace folha::calculation {

/// An acquisition period that a termination has to settle.
struct PeriodDue {
  Date first;
  Date last;
  bool overdue = false;  ///< It was complete when the contract ended.
  int absences = 0;
  int twelfths = 0;
  double days = 0;                                ///< Earned, and neither taken nor sold.
  int situation = sit_periodo::kQuitadoRescisao;  ///< Which the termination settles it with.
};

/// The vacation that an employee has earned and not had when the contract ends.
struct VacationsDue {
  /// `noticeEnd` is the last day of an indemnified notice, which counts as service.
  VacationsDue(const Contract& contract, Date termination, Date noticeEnd);

  std::vector<PeriodDue> periods;
  /// The first days of stored open periods that a period which lost its vacation has moved (CLT art. 133,
  /// § 2): the periods above count from the return instead.
  std::vector<Date> superseded;
  int proportionalTwelfths = 0;
  double daysOfNotice = 0;  ///< The further vacation days that the notice earns.
};

/// The twelfths of the 13th salary from the start of the year of `termination` through `last`.
int TwelfthsOf13thSalary(const Contract& contract, Date termination, Date last);

}  // namespace folha::calculation
