#pragma once

#include <vector>

#include "plugins/termination_statement/absences.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// An acquisition period that a termination settles.
struct AcquisitionPeriod {
  /// Its days while the contract lasted: one that was still running ends with the contract.
  DateRange Served(const Termination& termination) const;

  DateRange dates;  ///< As stored.
  double vacationDays = 0;
  double leaveDays = 0;
  double absenceDays = 0;
  int militaryServiceDays = 0;
};

/// The acquisition periods of the run's terminations, read together when the first is asked for.
class AcquisitionPeriods {
 public:
  explicit AcquisitionPeriods(const Context& context) : context_(context) {}

  /// Those that the termination settles, in their order.
  std::vector<AcquisitionPeriod> AbrirPeriodosAquisitivos(const Termination& termination);

 private:
  const Context& context_;
  Cursor periods_;
};

/// The twelfths that a period earned by the union's rule, or the law's: absences shorten the vacation
/// days (CLT art. 130), not the months of service that earn them.
double PeriodTwelfths(const Termination& termination, const AcquisitionPeriod& period);

/// Lists the periods with their days and twelfths and, on request, the absences of each.
void ImprimirPeriodosFerias(Context& context, const Termination& termination,
                            const std::vector<AcquisitionPeriod>& periods);

}  // namespace folha::statement
