#pragma once

#include <optional>

#include "platform/core/date.h"
#include "platform/payroll/nPylSControleAvisoPrevio.h"

// The one rule by which the form, the termination record and the payroll calculation tell how many days of
// prior notice a termination calls for.

namespace folha {

/// The whole years of service on `date`. A year is complete on the eve of its anniversary, and the days of
/// unpaid leave and suspension put the anniversary off (they earn no service).
int CompletedYearsOfService(int company, int contract, Date admission, Date date);

/// The days of notice that an employee's union table gives, with its fallbacks, for the years of service on
/// the day of the notice. The union is the employee's on that day. An employee who resigns never owes more
/// than the basic notice: the days that grow with the years are the employee's right alone.
int NoticeDaysDue(int company, int contract, Date noticeDate, NoticeKind kind);

/// The days of a notice (`aviso_previo`) that are worked: those given, and a notice worked whole with none
/// given is the basic thirty.
int NoticeDaysWorked(int noticeType, int daysGiven);

/// The days of a notice (`aviso_previo`) of that kind that nobody works and that are paid to, or deducted
/// from, the employee: those given (`daysGiven`, where not 0), or else those due less the days worked. A
/// notice worked whole leaves the days that the years of service add beyond those worked, which are
/// indemnified. An employee who resigns never owes more than the basic notice less the days worked. None for
/// a notice that is waived, nor for a cause that calls for no notice.
int UnworkedNoticeDays(int company, int contract, std::optional<NoticeKind> kind, int noticeType,
                       Date noticeDate, int daysWorked, int daysGiven = 0);

}  // namespace folha
