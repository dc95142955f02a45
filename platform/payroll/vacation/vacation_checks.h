#pragma once

#include <string_view>
#include <vector>

#include "platform/core/value.h"

// The application's own objections to a vacation. Each asks only when the run is attended.

namespace folha {

/// How a receipt is being entered.
struct VacationRun {
  bool simulation = false;
  bool scheduled = false;  ///< Scheduled vacations are being calculated.
  bool importing = false;
  bool interactive = false;  ///< On a record form, or in the cloud.

  /// Whether a user is there to answer. Nobody is in the host's test mode.
  bool Attended() const;
};

enum class VacationQuestion {
  DaysAboveRight = 0,
  PeriodIncomplete = 1,
  StartsOnFriday = 2,
  FewerThanTenDays = 3,
  PendingSchedule = 6,
};

/// True when the user chose to stop or, for a pending schedule, to import it. False when unattended.
bool QuestionarUsuarioReciboProgramacaoFerias(VacationQuestion question, const VacationRun& run);

/// False when the vacation starts just before a day of rest and the user will not have that.
bool ValidarDataInicialFerias(int company, int contract, Date start, const VacationRun& run);

/// A new vacation against what its acquisition period has given so far.
struct VacationClaim {
  int company = 0;
  int contract = 0;
  Date periodStart;
  Date start;
  double daysOfRight = 0;
  double daysTaken = 0;  ///< By other receipts, as are the days sold.
  double daysSold = 0;
  double days = 0;
  double soldDays = 0;
  std::vector<double> partsTaken;  ///< The days of each other receipt of the period: each is a part.
};

/// Throws when the vacation starts before its period is complete and the user is denied that right.
void ObterDireitoInserirFeriasAntesPeriodoVencido(const VacationClaim& claim);
/// Throws for negative days. A vacation may be split into at most three parts of at least five days, one of
/// them of fourteen (CLT art. 134, § 1): the parts already taken, this one and what is left of the period.
/// Any other split ends in EAbort unless the user accepts it.
void ValidarQtdeDiasFerias(const VacationClaim& claim, const VacationRun& run);

/// Whether the employee's establishment at a date has its payroll run outside this system.
bool GetFilialCfgEventoForaCorvane(int company, int contract, Date date);
/// Whether the employee has been given a prior notice that was not called off.
bool TemAvisoPrevioFuncionarioAberto(int company, int contract);

/// Whether the payment of a vacation receipt, or of the payroll of that competence, has been settled.
bool TemProtocoloOuReciboBaixado(int company, int contract, Date competence, Date vacationStart);
/// Tells the user that a settled payment keeps the month's payroll from being calculated again.
void NotificarDebitoBaixado();
/// Removes the amounts to be paid out that meet an SQL condition.
void LimparDebitoFolha(std::string_view condition, const Values& values = {});

}  // namespace folha
