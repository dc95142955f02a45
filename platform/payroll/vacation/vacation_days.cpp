/*
 * Walks the vacation day by day, passing over sold and disregarded days.
 */
#include "platform/payroll/vacation/vacation_days.h"

#include <algorithm>

namespace folha {

int TControleFerias::DaysTakenBetween(Date first, Date last) const {
  if (start.IsZero()) return 0;

  int taken = 0;
  int inside = 0;
  for (Date day = start; day <= end && (days <= 0 || taken < days); ++day) {
    const bool sold = day >= firstSoldDay && day - firstSoldDay < soldDays;
    if (sold || std::ranges::find(disregarded, day) != disregarded.end()) continue;
    ++taken;
    // Days outside the range still use up `days`, so that limit holds for the whole vacation.
    if (day >= first && day <= last) ++inside;
  }
  return inside;
}

}  // namespace folha
