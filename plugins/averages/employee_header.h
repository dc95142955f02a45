#pragma once

#include "platform/payroll/averages/average.h"
#include "plugins/averages/context.h"
#include "plugins/common/wage.h"

namespace folha::averages {

/// The wage behind an average of the row's employee.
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
