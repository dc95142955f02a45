#pragma once

#include "platform/core/date.h"
#include "platform/payroll/averages/average.h"
#include "platform/payroll/averages/pay_history.h"

namespace folha {

/// Averages the variable pay of one contract from its stored monthly payrolls.
///
/// Hours that enter a vacation are those of its acquisition period, and a 13th salary takes the months of
/// its year; everything else takes the union's number of months before the payment. A union's exception
/// offers further month counts. A month without a payroll, or with fewer than 15 days of contract, is
/// left out of both the sum and the divisor. Hours are paid at the wage now in force.
class VariablePay {
 public:
  /// The options' texts and notes write hours in the style given. What `shared` has read is not read again.
  explicit VariablePay(const AverageBasis& basis, HourStyle hours = {}, AverageReadings* shared = nullptr)
      : history_(basis, shared), hours_(hours) {}

  /// The options behind an event that receives averages; none without such pay. `acquisitionStart` is the
  /// first day of the vacation period that the event pays, if any.
  Averages Options(int receivingEvent, Date acquisitionStart = {}) const;

  /// What the used options add to the pay of a full month.
  double MonthlyWorth(int receivingEvent, Date acquisitionStart = {}) const;

  const PayHistory& History() const { return history_; }

 private:
  PayHistory history_;
  HourStyle hours_;
};

}  // namespace folha
