/*
 * Turns the form's parameters into the terms of a termination, and keeps related fields in step
 * while the user fills them in. A change of notice type opens or closes the days worked, and a
 * change of those proposes the days to indemnify. `ReadTerminationTerms` does not rely on these
 * reactions: it settles a contradictory notice by itself, so that the terms it returns agree with
 * each other.
 */
#include "plugins/simulations/termination/termination_form.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/termination_cause.h"
#include "plugins/simulations/termination/indemnified_notice.h"

namespace folha::simulations {
namespace {

constexpr std::string_view kDaysWorked = "pDiasAvisoPrevioTrab";
constexpr std::string_view kDaysIndemnified = "pDiasAvisoIndenizadoReavido";

/// The date of a parameter that the form may lack or leave blank; `pData` then stands for it.
Date DateOrDefault(TnpqPowerParam& form, std::string_view name) {
  const TnpqParamItem* item = form.ParamUnCheck(name);
  return (item && !item->IsNull() ? *item : form.Param("pData")).GetAsDate();
}

}  // namespace

TerminationTerms ReadTerminationTerms(TnpqPowerParam& form) {
  // The form may lack this parameter, in which case the days indemnified are 0.
  const TnpqParamItem* daysIndemnified = form.ParamUnCheck(kDaysIndemnified);
  TerminationTerms terms{
      .cause = form.Param("pCodigoCausa").GetAsInteger(),
      .noticeType = form.Param("pAvisoPrevio").GetAsInteger(),
      .noticeDate = DateOrDefault(form, "pDataAvisoPrevio"),
      .daysWorked = form.Param(kDaysWorked).GetAsInteger(),
      .daysIndemnified = daysIndemnified ? daysIndemnified->GetAsInteger() : 0,
      .terminationDate = DateOrDefault(form, "pDataResc"),
      .fgtsBalance = form.Param("pSaldoFGTS").GetAsFloat(),
      .workedFullWeek = form.Param("pCumpriuJornada").GetAsString(),
      .saturdayCompensated = form.Param("pSabadoCompensado").GetAsString(),
  };
  // The notice counts from the day after it is given. Without a day worked, it is indemnified from its day.
  if (terms.noticeType == aviso_previo::kMisto && terms.daysWorked <= 0) {
    // Zero or negative days worked end up here. The changed type also keeps the next condition
    // from matching, so the termination date stays as the form gave it, and the flag lets the
    // caller tell the user about the switch.
    terms.noticeType = aviso_previo::kIndenizado;
    terms.daysWorked = 0;
    terms.indemnifiedForNoDaysWorked = true;
  }
  if (terms.noticeType == aviso_previo::kMisto) {
    // Replaces whatever date the form gave, because the days worked already determine when a
    // partly worked notice ends.
    terms.terminationDate = NoticeEnd(terms.noticeDate, terms.daysWorked);
  }
  return terms;
}

void NoticeTypeChanged(TnpqPowerParam& form) {
  const bool indemnified =
      form.EdFindFieldControl("pAvisoPrevio").GetAsInteger() == aviso_previo::kIndenizado;
  form.EdEnabledField(kDaysWorked, !indemnified);
  // Clearing works in one direction only: choosing another type enables the field again but does
  // not bring the old number back.
  if (indemnified) form.EdFindFieldControl(kDaysWorked).SetAsString("");
}

void DaysWorkedChanged(TnpqPowerParam& form) {
  const int noticeType = form.EdFindFieldControl("pAvisoPrevio").GetAsInteger();
  if (noticeType != aviso_previo::kMisto && noticeType != aviso_previo::kIndenizado) return;
  // A form without the field has nowhere to put a proposal, and a value already there is not
  // overwritten.
  if (!form.ParamExists(kDaysIndemnified) || !form.Param(kDaysIndemnified).IsNull()) return;

  const TnCalculoDiasAvisoIndenizado notice{
      .company = form.EdFindFieldControl("pCodigoEmpresa").GetAsInteger(),
      .contract = StrToIntDef(form.EdFindFieldControl("pCodigoFuncContr").GetAsString()),
      .noticeDate = DateOrDefault(form, "pDataAvisoPrevio"),
      .daysWorked = form.EdFindFieldControl(kDaysWorked).GetAsInteger(),
      .cause = form.EdFindFieldControl("pCodigocausa").GetAsInteger(),
  };
  // The days due depend on one definite employee and a notice date; until all of them are known,
  // nothing is proposed.
  if (notice.company < 1 || notice.contract < 1 || notice.noticeDate.IsZero()) return;
  // With 30 days due and 12 worked, 18 are proposed. With 35 worked the calculation gives -5,
  // which is proposed as 0.
  form.EdFindFieldControl(kDaysIndemnified)
      .SetAsInteger(std::max(0, notice.CalcularDiasAvisoPrevioIndenizado()));
}

void CheckCauseForESocial(TnpqPowerParam& form, const TnpqParamItem& left) {
  const int cause = form.EdFindFieldControl("pCodigocausa").GetAsInteger();
  const TnFraControle& date = form.EdFindFieldControl("pData");
  // The check needs both cause and date, so it waits until the second of them is filled in.
  if (cause < 1 || date.GetAsString().empty()) return;

  try {
    TnPylUtilRescisaoESocialMotivo{.date = date.GetAsDate(), .cause = cause}.VerificarVigenciaMotivoESocial();
  } catch (const Exception& refusal) {
    // Rethrown against the parameter being left, which may be the cause or the date, since either
    // can make the pair unacceptable.
    throw EnParam(left, refusal.what());
  }
}

}  // namespace folha::simulations
