#include "plugins/simulations/termination/indemnified_notice.h"

#include "platform/payroll/notice_rules.h"
#include "platform/payroll/termination_rights.h"

namespace folha::simulations {

// The termination record and the payroll calculation count the notice by the same rule, so that what the
// form proposes for one employee is what a run over many gives each of them.
int TnCalculoDiasAvisoIndenizado::CalcularDiasAvisoPrevioIndenizado() const {
  const std::optional<NoticeKind> kind = RightsOfCause(cause).notice;
  if (!kind) return 0;
  return NoticeDaysDue(company, contract, noticeDate, *kind) - daysWorked;
}

}  // namespace folha::simulations
