#pragma once

#include <vector>

#include "platform/payroll/calculation/contract.h"

namespace folha::calculation {

/// An acquisition period that a termination has to settle.
struct PeriodDue {
  Date first;
  Date last;
  bool overdue = false;  ///< It was complete when the contract ended.
  int absences = 0;
  int twelfths = 0;
  double days = 0;  ///< Earned, and neither taken nor sold.
};

/// The vacation that an employee has earned and not had when the contract ends.
struct VacationsDue {
  /// `noticeEnd` is the last day of an indemnified notice, which counts as service.
  VacationsDue(const Contract& contract, Date termination, Date noticeEnd);

  std::vector<PeriodDue> periods;
  int proportionalTwelfths = 0;
  double daysOfNotice = 0;  ///< The further vacation days that the notice earns.
};

/// The twelfths of the 13th salary from the start of the year of `termination` through `last`.
int TwelfthsOf13thSalary(const Contract& contract, Date termination, Date last);

}  // namespace folha::calculation
