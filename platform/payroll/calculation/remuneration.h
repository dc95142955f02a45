#pragma once

#include "platform/payroll/averages/variable_pay.h"
#include "platform/payroll/calculation/pay_sheet.h"

namespace folha::calculation {

/// The events that pay one thing: its salary, and its averages of hours and of money.
struct PayEvents {
  int salary;
  int hoursAverage;
  int moneyAverage;
};

/// An employee's salary together with the averages of variable pay, as they stand on one day.
class Remuneration {
 public:
  /// The contract must outlive it.
  Remuneration(const Contract& contract, Date day)
      : contract_(contract), variablePay_({contract.company, contract.code, day}) {}

  /// What a whole month is worth. `period` starts the acquisition period, when the events pay a vacation.
  double Monthly(const PayEvents& events, Date period = {}) const;

  /// Adds a share of a month, with the reference that the salary's event shows, and returns all that it pays.
  double Pay(PaySheet& sheet, const PayEvents& events, double share, double reference,
             Date period = {}) const;
  double PayDays(PaySheet& sheet, const PayEvents& events, double days, Date period = {}) const {
    return Pay(sheet, events, days / kDaysOfPay, days, period);
  }
  /// Adds a percentage of the 13th salary, ahead of its time.
  void Advance13th(PaySheet& sheet, double percent) const;

 private:
  const Contract& contract_;
  VariablePay variablePay_;
};

/// What payrolls and vacations had advanced of that year's 13th salary by a day.
double Advanced13th(const Contract& contract, Date day);

}  // namespace folha::calculation
