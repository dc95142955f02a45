/*
 * Supplies two wordings of a total of minutes, both with the HoursText signature so that a
 * StatementTraits constant can point to them.
 */
#include "plugins/termination_statement/traits.h"

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/common/month_grid.h"

namespace folha::statement {

std::string WholeMinutesAsTime(double minutes, HourStyle style) {
  return FormatAverageTotal(minutes, /*money=*/false, style);
}

std::string WholeMinutesAsReference(double minutes, HourStyle style) {
  return GetReferEvent(tipo_referencia::kHoras, TruncateValor(minutes, 0), style);
}

}  // namespace folha::statement
