#pragma once

#include <vector>

#include "plugins/termination_statement/absences.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// An acquisition period that a termination settles.
struct AcquisitionPeriod {
  DateRange dates;
  double vacationDays = 0;
  double leaveDays = 0;
  double absenceDays = 0;
};

std::vector<AcquisitionPeriod> AbrirPeriodosAquisitivos(const Termination& termination);

/// Lists the periods with their days and twelfths and, on request, the absences of each.
void ImprimirPeriodosFerias(Context& context, const Termination& termination,
                            const std::vector<AcquisitionPeriod>& periods);

}  // namespace folha::statement
