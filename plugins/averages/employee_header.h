#pragma once

#include "platform/payroll/averages/average.h"
#include "plugins/averages/context.h"

namespace folha::averages {

/// The wage against which an average is shown.
struct Wage {
  double monthly = 0;
  double hourly = 0;  ///< Rounded to cents.
};

/// The wage of the row's employee; for an average of a class type, both figures are its lesson's.
Wage WageOf(const MainRow& row, const TnMediaCalculo& average);

/// Opens an employee's averages with the name, the payment and the wage.
class EmployeeHeader {
 public:
  explicit EmployeeHeader(const Context& context) : context_(context) {}

  /// Does nothing when the last header still speaks of the current row.
  void Print(const TnMediaCalculo& average);

 private:
  Context context_;
  Values printedFor_;
};

}  // namespace folha::averages
