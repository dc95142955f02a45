/*
 * Reads the vacation that the user describes and derives its dates: the first sold day, the final
 * day and the days to disregard. The functions that take the form work on its controls before or
 * beside the run, proposing the union's dates and later telling which of them were kept.
 * LerParametrosSimulacao builds the value that the receipt and the calculation share. Its two
 * lists of disregarded dates run in parallel, so that a refused date can be traced to its
 * parameter.
 */
#include "plugins/simulations/vacation/simulated_vacation.h"

#include <algorithm>
#include <array>

#include "platform/payroll/codes.h"
#include "platform/payroll/contract_facts.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

namespace folha::vacation {
namespace {

// The order counts: the union's first date goes into the first slot, and
// DatasDesconsiderarPropostas compares slot by slot.
constexpr std::array kDisregardedParams{"pDataDescon1", "pDataDescon2", "pDataDescon3", "pDataDescon4"};

bool DatasDesconsiderarVazias(TnpqPowerParam& form) {
  return std::ranges::all_of(kDisregardedParams, [&](const char* name) { return form.Param(name).IsNull(); });
}

int PegarSindicatoFuncionario(TnpqPowerParam& form, Date start) {
  return PegarCodigoSindicato(form.EdFindFieldControl("pCodigoEmpresa").GetAsInteger(),
                              form.EdFindFieldControl("pCodigoFuncContr").GetAsInteger(), start);
}

/// The union's dates for the vacation that the form describes, as many as the form has room for.
TnDateTimeArray UnionDates(TnpqPowerParam& form) {
  const bool soldFirst = form.EdFindFieldControl("pAbonoInicio").GetAsString() == sim_nao::kSim;
  const VacationSpan vacation{.concession = soldFirst ? concessao_abono::kInicio : concessao_abono::kFim,
                              .start = form.EdFindFieldControl("pDataInicialFerias").GetAsDate(),
                              .days = 1.0 * form.EdFindFieldControl("pDiasFerias").GetAsInteger(),
                              .soldDays = 1.0 * form.EdFindFieldControl("pDiasAbono").GetAsInteger()};
  // Without a start or any days there is no vacation to match against the union's rule, so nothing
  // is proposed.
  if (vacation.start.IsZero() || vacation.days <= 0) return {};
  const int labourUnion = PegarSindicatoFuncionario(form, vacation.start);
  if (labourUnion <= 0) return {};

  TnDateTimeArray dates = PegarDatasDesconsiderarSindicato(labourUnion, vacation);
  // Only ever shortens the list: six dates become four, two stay two. Callers can then use a
  // date's index as its slot.
  dates.resize(std::min(dates.size(), kDisregardedParams.size()));
  return dates;
}

}  // namespace

int SimulatedVacation::Concession() const {
  // The wish to sell first counts only when days are sold; otherwise the choice is left to the
  // general rule for that number of days.
  return soldFirst && soldDays > 0 ? concessao_abono::kInicio : PegarConcessaodoAbono(soldDays);
}

Date SimulatedVacation::AtualizarDataInicioAbono() const {
  if (soldDays <= 0) return {};
  // With a start on 1 July, 20 days and one day to disregard, the sold days begin on 22 July.
  return soldFirst ? start : start + days + PegarDiasDesconsiderar(disregarded);
}

Date SimulatedVacation::CalcularFimFeriasSimulado() const {
  // The limit is itself accepted. From 1 July with 20 days it is 21 July, or 31 July when 10 sold
  // days come first.
  const Date dayAfterDaysTaken = start + (soldFirst ? soldDays : 0) + days;
  for (std::size_t i = 0; i < disregarded.size(); ++i) {
    const Date date = disregarded[i];
    if (date < start || date > dayAfterDaysTaken) {
      const std::string typed = DateToStr(date);
      // The same index in disregardedFrom names the parameter at fault, so the refusal points to
      // the slot that holds the date.
      throw EParamRefused(disregardedFrom.at(i), typed,
                          "Data a Desconsiderar " + typed + " fora do Período de Férias!");
    }
  }
  // The start is the first day, hence the minus one: 1 July with 20 days, 10 sold and one to
  // disregard ends on 31 July. The order of sold and taken days makes no difference here.
  return start + days + soldDays + PegarDiasDesconsiderar(disregarded) - 1;
}

SimulatedVacation LerParametrosSimulacao(TnpqPowerParam& params) {
  const Date start = params.Param("pDataInicialFerias").GetAsDate();
  SimulatedVacation vacation{
      .start = start,
      .payment = params.Param("pDataPgto").GetAsDate(),
      .days = params.Param("pDiasFerias").GetAsInteger(),
      .soldDays = params.Param("pDiasAbono").GetAsInteger(),
      .premiumDays = params.Param("pDiasPremio").GetAsInteger(),
      .soldFirst = params.Param("pAbonoInicio").GetAsString() == sim_nao::kSim,
      .advanceOf13th = Allows13thAdvance(start) ? params.Param("pPagaAdto13").GetAsString() : "0",
      .deductsUnionFees = params.Param("pDescTaxaSind").GetAsString(),
      .deductsAdvances = params.Param("pDescAdto").GetAsString()};
  for (const char* name : kDisregardedParams) {
    // A day can only be disregarded once.
    const Date date = params.Param(name).GetAsDate();
    // A zero date is an empty slot. Both lists must grow together, or the index used for a refusal
    // would name the wrong parameter.
    if (!date.IsZero() && std::ranges::count(vacation.disregarded, date) == 0) {
      vacation.disregarded.push_back(date);
      vacation.disregardedFrom.emplace_back(name);
    }
  }
  return vacation;
}

void SugerirDatasDesconsiderar(TnpqPowerParam& form) {
  // One filled slot is enough to leave all four as they are, so the union's dates are never mixed
  // into typed ones here.
  if (!DatasDesconsiderarVazias(form)) return;
  const TnDateTimeArray dates = UnionDates(form);
  for (std::size_t i = 0; i < dates.size(); ++i)
    form.EdFindFieldControl(kDisregardedParams[i]).SetAsDate(dates[i]);
}

std::string DatasDesconsiderarPropostas(TnpqPowerParam& form) {
  // The form puts the union's dates in its slots in their order, so a slot that holds another date was typed.
  // A date that the clerk typed is the clerk's, though the union proposes it too, and the receipt counts
  // each date once.
  const TnDateTimeArray proposed = UnionDates(form);
  std::vector<Date> typed;
  std::vector<Date> unions;
  for (std::size_t slot = 0; slot < kDisregardedParams.size(); ++slot) {
    const Date date = form.EdFindFieldControl(kDisregardedParams[slot]).GetAsDate();
    if (date.IsZero()) continue;
    (slot < proposed.size() && proposed[slot] == date ? unions : typed).push_back(date);
  }
  std::vector<std::string> held;
  for (const Date date : unions) {
    const std::string text = DateToStr(date);
    // If the union proposes 7 and 9 September and the slots hold 7 and 10, only the 7th is named.
    // Had the 7th also been in a later slot, it would count as typed and be left out.
    if (std::ranges::count(typed, date) == 0 && std::ranges::count(held, text) == 0) held.push_back(text);
  }
  if (held.empty()) return {};
  return (held.size() == 1 ? "Data a desconsiderar proposta pelo sindicato: "
                           : "Datas a desconsiderar propostas pelo sindicato: ") +
         Join(held, ", ") + ".";
}

}  // namespace folha::vacation
