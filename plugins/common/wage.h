#pragma once

#include <string>

#include "platform/payroll/averages/average.h"

namespace folha {

struct Wage {
  double monthly = 0;
  double hourly = 0;
};

/// The wage against which an average is shown, with the hour rounded to cents: the employee's, for a month of
/// `workload` minutes. For an average of a class type, both figures are its lesson's.
Wage WageBehind(const TnMediaCalculo& average, int salaryType, double salary, int workload);

/// "220:00 hs".
std::string WorkloadText(int minutes, bool hundredths);

}  // namespace folha
