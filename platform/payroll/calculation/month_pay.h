#pragma once

#include <map>
#include <vector>

#include "platform/payroll/calculation/pay_sheet.h"

// What a payroll and a termination both pay for the days of a month.

namespace folha::calculation {

/// The vacation days that fall into one month. Their receipts paid them in advance, so the month shows its
/// share of each receipt, for the INSS and the FGTS, and deducts it again.
class VacationsInMonth {
 public:
  VacationsInMonth(const Selection& selection, Date from, Date to);

  /// Adds the employee's share, and returns the days that it covers.
  int CarryInto(PaySheet& sheet) const;

 private:
  std::map<int, std::vector<std::pair<int, Amounts>>> shares_;
};

/// The days of salary from the month's first day, or the admission, through `last`; a whole month has thirty.
int DaysOfSalary(const Contract& contract, Date last);

/// Adds the salary of some days as `event`, or a teacher's lessons and weekly rest in its place.
void AddSalary(PaySheet& sheet, int event, int days);

void DeductHealthPlan(PaySheet& sheet);

}  // namespace folha::calculation
