#include "plugins/averages/employee_header.h"

#include <utility>

#include "platform/core/number.h"

namespace folha::averages {

Wage WageOf(const MainRow& row, const TnMediaCalculo& average) {
  return WageBehind(average, row.salaryType.AsInteger(), row.salary.AsFloat(), row.workload.AsInteger());
}

void EmployeeHeader::Print(const TnMediaCalculo& average) {
  Values key = context_.ContractAnd(context_.traits.headerColumn);
  if (key == printedFor_) return;

  Sheet& sheet = context_.sheet;
  const Wage wage = WageOf(context_.row, average);
  sheet.Set("R1", FormatMoney(wage.monthly));
  sheet.Set("R2", FormatMoney(wage.hourly));
  sheet.Set("R3", WorkloadText(context_.row.workload.AsInteger(), context_.options.hundredths));

  using enum Section;
  if (!printedFor_.empty()) {
    if (context_.options.pagePerEmployee) {
      sheet.EndPage();
    } else {
      sheet.PrintIfFits(EmployeeSeparator);
    }
  }
  // The name and the wage go with the heading that follows them, and so on to the first block of months.
  sheet.EndHeadings();
  sheet.KeepHeading(3);
  sheet.Print(Employee);
  sheet.Print(EmployeePay);
  printedFor_ = std::move(key);
}

}  // namespace folha::averages
