#include "platform/payroll/notice_rules.h"

#include <algorithm>

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/service_time.h"

namespace folha {

namespace {

/// The days of notice that the years of service add are the employee's right alone: one who resigns owes
/// the basic notice at most, less the days already worked of it.
int OwedAtMost(NoticeKind kind, int days, int daysWorked) {
  return kind == NoticeKind::Reavido ? std::min(days, std::max(0, kBasicNotice - daysWorked)) : days;
}

}  // namespace

int CompletedYearsOfService(int company, int contract, Date admission, Date date) {
  if (admission.IsZero()) return 0;
  const int daysOfService = CalcularTempoServicoEmDias(company, contract, admission, date);
  return YearsReached(admission, admission + daysOfService);
}

int NoticeDaysDue(int company, int contract, Date noticeDate, NoticeKind kind) {
  const Date admission =
      PegarValorCampo("FuncContrato", "DataAdm",
                      "CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr",
                      {company, contract})
          .AsDate();
  const int years = CompletedYearsOfService(company, contract, admission, noticeDate);
  // The union whose agreement was in force when the notice was given, as for the rest of the termination.
  const int labourUnion = PegarCodigoSindicato(company, contract, noticeDate);
  const int days = TnControleAvisoPrevio().PegarDiasAvisoPrevio(kind, labourUnion, years);
  return OwedAtMost(kind, days, 0);
}

int NoticeDaysWorked(int noticeType, int daysGiven) {
  return noticeType == aviso_previo::kTrabalhado && daysGiven == 0 ? kBasicNotice : daysGiven;
}

int UnworkedNoticeDays(int company, int contract, std::optional<NoticeKind> kind, int noticeType,
                       Date noticeDate, int daysWorked, int daysGiven) {
  const bool served = noticeType == aviso_previo::kTrabalhado || noticeType == aviso_previo::kIndenizado ||
                      noticeType == aviso_previo::kMisto;
  if (!kind || !served) return 0;
  const int worked = NoticeDaysWorked(noticeType, daysWorked);
  const int days = daysGiven != 0 ? daysGiven : NoticeDaysDue(company, contract, noticeDate, *kind) - worked;
  return std::max(0, OwedAtMost(*kind, days, worked));
}

}  // namespace folha
