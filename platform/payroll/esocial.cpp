/*
 * Answers from the database which months are closed, from when a company reports, and what of a
 * leave is to be sent. A leave's status rests on its reason and on the company's phase dates,
 * which are read again at each call; the 0-or-1 value is derived from that status.
 */
#include "platform/payroll/esocial.h"

#include "platform/data/sql.h"

namespace folha {
namespace {

constexpr std::string_view kSentClosings = R"(
    SELECT COMPET FROM ESOCIALAPURACAO
     WHERE CODIGOEMPRESA = :Company AND COMPET BETWEEN :FirstMonth AND :LastMonth
       AND CODIGOESOCIALTRANSACAO IS NOT NULL
     ORDER BY COMPET)";

}  // namespace

bool PeriodoApuracaoeSocialEstaAberto(int company, Date competence) {
  return !PegarValorCampo("ESOCIALAPURACAO", "FECHADO", "CODIGOEMPRESA = :Company AND COMPET = :Competence",
                          {company, competence.FirstOfMonth()})
              .AsBoolean();
}

std::vector<Date> PegarEventoFechamentoCompetencia(int company, Date from, Date to) {
  // Competences are looked up by the first day of their month, so only the start needs rounding:
  // 15 March to 10 May covers March, April and May.
  const Cursor closings = ExecutarSQL(kSentClosings, {company, from.FirstOfMonth(), to});
  std::vector<Date> competences;
  for (const auto& closing : *closings) competences.push_back(closing["Compet"].AsDate());
  return competences;
}

ESocialPhases PegarCFGEmpresa(int company) {
  const Cursor row = ExecutarSQL(
      "SELECT DATAFASE2, DATAFASE3 FROM CFGEMPRESAESOCIAL WHERE CODIGOEMPRESA = :Company", {company});
  return {.employeeEvents = (*row)["DataFase2"].AsDate(), .payrollEvents = (*row)["DataFase3"].AsDate()};
}

bool AtendeFaseamento(const ESocialPhases& phases, ESocialPhase phase, Date date) {
  const Date since = phase == ESocialPhase::EmployeeEvents ? phases.employeeEvents : phases.payrollEvents;
  // Zero stands for a phase that never begins, so it has to be ruled out before the dates are
  // compared.
  return !since.IsZero() && since <= date;
}

int PegarAfastamentoeSocial(int situation) {
  return PegarValorCampo("SITUACAO", "MOTIVOESOCIAL", "CODIGOSIT = :Situation", {situation}).AsInteger();
}

int ObterValorEnvioAfastamentoeSocial(const ESocialLeave& leave) {
  // The sense is inverted: both pending statuses give 0.
  return ObterStatusEnvio(leave) == status_envio::kNada ? 1 : 0;
}

// With the phase starting on 1 March, a leave from 3 to 20 February gives kNada, one from 10
// February to 5 March kTerminoPendente, and one from 2 to 9 March kPendente.
int ObterStatusEnvio(const ESocialLeave& leave) {
  const ESocialPhases phases = PegarCFGEmpresa(leave.company);
  if (leave.reason == 0 || !AtendeFaseamento(phases, ESocialPhase::EmployeeEvents, leave.end)) {
    return status_envio::kNada;
  }
  return AtendeFaseamento(phases, ESocialPhase::EmployeeEvents, leave.start) ? status_envio::kPendente
                                                                             : status_envio::kTerminoPendente;
}

}  // namespace folha
