#pragma once

#include <vector>

#include "platform/core/date.h"

namespace folha {

/// Counts the days of a vacation that are taken as leave. Sold days and days to disregard lie between the
/// vacation's dates, but are no leave.
struct TControleFerias {
  Date start;
  Date end;
  double days = 0;  ///< `DiasFerias`; when given, no more than these are taken.
  Date firstSoldDay;
  double soldDays = 0;
  std::vector<Date> disregarded;

  int DaysTaken() const { return DaysTakenBetween(start, end); }
  /// Those from `first` to `last`, both included.
  int DaysTakenBetween(Date first, Date last) const;
};

}  // namespace folha
