#include "platform/payroll/notice_rules.h"

#include <algorithm>

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/service_time.h"

namespace folha {

std::optional<NoticeKind> NoticeKindOf(int initiative) {
  switch (initiative) {
    case iniciativa::kEmpregador:
    case iniciativa::kAcordo: return NoticeKind::Indenizado;
    case iniciativa::kEmpregado: return NoticeKind::Reavido;
    default: return std::nullopt;
  }
}

std::optional<NoticeKind> NoticeKindOfCause(int cause) {
  const Value initiative =
      PegarValorCampo("CausaDemissao", "Iniciativa", "CodigoCausa = :CodigoCausa", {cause});
  return initiative.IsNull() ? NoticeKind::Indenizado : NoticeKindOf(initiative.AsInteger());
}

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
  const int labourUnion = BuscarCodigoSindicatoFuncionarioAtual(company, contract);
  const int days = TnControleAvisoPrevio().PegarDiasAvisoPrevio(kind, labourUnion, years);
  return kind == NoticeKind::Reavido ? std::min(days, kBasicNotice) : days;
}

int NoticeDaysWorked(int noticeType, int daysGiven) {
  return noticeType == aviso_previo::kTrabalhado && daysGiven == 0 ? kBasicNotice : daysGiven;
}

int UnworkedNoticeDays(int company, int contract, int initiative, int noticeType, Date noticeDate,
                       int daysWorked) {
  const std::optional<NoticeKind> kind = NoticeKindOf(initiative);
  const bool served = noticeType == aviso_previo::kTrabalhado || noticeType == aviso_previo::kIndenizado ||
                      noticeType == aviso_previo::kMisto;
  if (!kind || !served) return 0;
  return std::max(
      0, NoticeDaysDue(company, contract, noticeDate, *kind) - NoticeDaysWorked(noticeType, daysWorked));
}

}  // namespace folha
