#pragma once

#include <optional>

#include "platform/core/date.h"
#include "plugins/termination_statement/printer.h"
#include "plugins/termination_statement/termination.h"

namespace folha::statement {

/// Where the absences of an acquisition period are looked for (`gCalculoFaltas`). All but the first read
/// the payrolls, and differ in the period that gets a month which two periods share.
enum class AbsenceRule {
  Leaves = 1,
  ExactDates = 2,
  SharedMonthToLater = 3,
  SharedMonthToEarlier = 4,
  SharedMonthToLarger = 5,
};

/// The competences whose payrolls hold the absences of a period; nothing for a rule that reads no payroll.
std::optional<DateRange> PayrollWindow(AbsenceRule rule, DateRange period);

/// Lists the absences of one acquisition period by the host's rule, and their total in days, which closes
/// `withPeriod`, the group of the period's line.
void DemonstrarFaltas(Printer& printer, const Termination& termination, DateRange period,
                      KeepTogether& withPeriod);

}  // namespace folha::statement
