#pragma once

#include "platform/core/date.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"

namespace folha {

/// The wage of an hour, not rounded, for a month of `workload` minutes; 0 for a salary without a workload.
inline double HourlyWage(int salaryType, double salary, int workload) {
  return tipo_salario::IsHourly(salaryType) ? salary : Dividir(salary, workload) * kMinutesPerHour;
}

}  // namespace folha
