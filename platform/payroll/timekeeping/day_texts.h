#pragma once

#include <string_view>

#include "platform/payroll/timekeeping/work_schedule.h"

// What the time-keeping documents call a day.

namespace folha {

/// "Dom" for 1 to "Sáb" for 7.
std::string_view ShortWeekdayName(int dayOfWeek);

std::string_view DayTypeText(DayType type);

/// The name of a kind of situation; empty for a code that has none.
std::string_view PegarDescTipoSit(int type);

/// The kind of situation that a day of leave is: its first `paidDays` are a medical leave, which the
/// employer pays, and the rest are of the leave's own kind.
int SituationOnLeave(int leaveType, int paidDays, int daysSinceStart);

}  // namespace folha
