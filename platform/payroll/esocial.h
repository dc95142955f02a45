#pragma once

#include <vector>

#include "platform/core/date.h"

// What the payroll knows of its standing with eSocial. Nothing is sent from here.

namespace folha {

/// False once the month of `competence` has been closed, until it is reopened.
bool PeriodoApuracaoeSocialEstaAberto(int company, Date competence);
/// The competences between two dates whose closing event has been sent, in order.
std::vector<Date> PegarEventoFechamentoCompetencia(int company, Date from, Date to);

/// The days from which a company reports its employees' events, and its payrolls; zero for never.
struct ESocialPhases {
  Date employeeEvents;
  Date payrollEvents;
};

enum class ESocialPhase { EmployeeEvents = 2, PayrollEvents = 3 };

ESocialPhases PegarCFGEmpresa(int company);
/// Whether that phase has begun by `date`.
bool AtendeFaseamento(const ESocialPhases& phases, ESocialPhase phase, Date date);

/// The eSocial reason of a situation; 0 for one that is not reported.
int PegarAfastamentoeSocial(int situation);

/// `STATUSENVIOESOCIAL`.
namespace status_envio {
inline constexpr int kNada = 0;
inline constexpr int kPendente = 1;
inline constexpr int kTerminoPendente = 2;  ///< The leave began before the company's phase.
}  // namespace status_envio

/// A leave, as eSocial sees it.
struct ESocialLeave {
  int company = 0;
  Date start;
  Date end;
  int reason = 0;
};

/// 0 for a leave that has yet to be sent, 1 for one with nothing to send.
int ObterValorEnvioAfastamentoeSocial(const ESocialLeave& leave);
/// What of the leave is to be sent: a `status_envio`.
int ObterStatusEnvio(const ESocialLeave& leave);

}  // namespace folha
