/*
 * Turns an event's reference into the text of the reference column and decides between hours and
 * days. Start must run for each employee before the other calls, because it points the converter
 * at the contract and, for the rule that looks at leaves, sums the month's hours that Text passes
 * on.
 */
#include "plugins/pay_envelope/references.h"

#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/termination_rules.h"
#include "platform/report/companies.h"

namespace folha::envelope {

References::References(const TnpqPowerParam& params, const Options& options, const Employee& employee,
                       TnClientDataSet& leaves)
    : options_(options),
      employee_(employee),
      leaves_(leaves),
      converter_(SelectedCompanies(params), params.GetValues("pCodigoFuncContr"),
                 employee.dataFinalFolha.AsDate()) {}

void References::Start(const Events& events) {
  if (options_.days == DaysRule::Never) return;
  converter_.SetFuncionario(employee_.Company(), employee_.Contract());
  if (options_.days == DaysRule::WithoutLeave) SomarHorasTrabalhadas(events);
}

void References::SomarHorasTrabalhadas(const Events& events) {
  // Assigning a whole new value clears the previous employee's sums.
  month_ = {.lastDay = employee_.compet.AsDate().LastOfMonth()};
  for (const Event& event : events) {
    if (EhEstruturaHorasTrabalhadas(event.structure)) month_.worked += event.reference;
    if (event.code == evento::kSalarioBase) month_.total = event.reference;
  }
}

bool References::TemAfastamento() const {
  return leaves_.FindKey({employee_.Company(), employee_.Contract()});
}

bool References::ExibirReferenciaEmDias(const Event& event) const {
  // A reference already in days needs no conversion.
  if (event.referenceKind == tipo_referencia::kDias) return false;
  switch (options_.days) {
    case DaysRule::Always: return true;
    case DaysRule::ExceptAbsences:
      // Absences stay in hours; other events convert only if the payroll counts this kind of
      // salary in hours.
      return !EstruturaDeFalta(event.structure) &&
             PegarFolhaHoraDia(employee_.folhaHoraDia->AsInteger(), employee_.tipoSalario.AsInteger()) ==
                 folha_hora_dia::kHoras;
    case DaysRule::WithoutLeave: return !TemAfastamento();
    default: return false;
  }
}

std::string References::Text(const Event& event, double reference) {
  if (reference == 0) return {};
  if (event.referenceKind == tipo_referencia::kHoras && ExibirReferenciaEmDias(event)) {
    std::string days = converter_.GetReferEventMask(event.structure, reference, month_);
    // An empty result means that there is no text in days, so the event's normal mask below
    // applies.
    if (!days.empty()) return days;
  }
  return mask_.GetReferEventEx(employee_.Company(), event.code, reference);
}

void References::LimitToMonth(Events& shares) const {
  const bool withAbsences = options_.days == DaysRule::Always;
  if ((!withAbsences && options_.days != DaysRule::ExceptAbsences) || converter_.GetFuncHorista()) return;

  int days = 0;
  for (Event& event : shares) {
    if (event.referenceKind != tipo_referencia::kHoras) continue;
    if (!TnHorasParaDia::ConverteParaDias(event.structure)) continue;
    if (!withAbsences && EstruturaDeFalta(event.structure)) continue;
    if (!options_.sicknessAid && EhAuxilioDoenca(event.structure)) continue;
    // The extra minute makes a whole day of a share that rounding left just short of one.
    days += converter_.ConverterEmDia(event.reference + 1);
    // The count is not reduced, so later shares lose a day too. Shares of 11, 10 and 10 days reach
    // 31 at the third; with a daily load of 480 minutes, its 4800 become 4320.
    if (days > kDaysOfPay) event.reference -= converter_.PegaCargaDiaria();
  }
}

}  // namespace folha::envelope
