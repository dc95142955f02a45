/*
 * Works out the monthly and hourly wage shown against an average, and words a workload.
 */
#include "plugins/common/wage.h"

#include "platform/payroll/event_reference.h"
#include "platform/payroll/hourly_wage.h"

namespace folha {

Wage WageBehind(const TnMediaCalculo& average, int salaryType, double salary, int workload) {
  if (average.classType > 0) return {average.hourValue, RoundValor(average.hourValue)};

  const double hourly = HourlyWage(salaryType, salary, workload);
  // The month uses the unrounded hour: 13200 minutes at 10.00 give 2200.00.
  return {workload * hourly / kMinutesPerHour, RoundValor(hourly)};
}

std::string WorkloadText(int minutes, bool hundredths) {
  return FormatTime(minutes, hundredths, "0") + " hs";
}

}  // namespace folha
