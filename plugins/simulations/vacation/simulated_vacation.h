#pragma once

#include "platform/payroll/vacation/vacation_dates.h"
#include "platform/report/parameters.h"

namespace folha::vacation {

/// The vacation that the user asks about.
struct SimulatedVacation {
  Date start;
  Date payment;
  int days = 0;
  int soldDays = 0;
  int premiumDays = 0;
  bool soldFirst = false;
  TnDateTimeArray disregarded;
  /// The parameter that gave each of them.
  std::vector<std::string> disregardedFrom;
  // Yes or no, as a receipt stores them.
  std::string advanceOf13th;
  std::string deductsUnionFees;
  std::string deductsAdvances;

  /// Where the sold days lie: a `concessao_abono`.
  int Concession() const;
  /// The first sold day: the start when they come first, else the day after the days taken and the days
  /// to disregard. Zero without any.
  Date AtualizarDataInicioAbono() const;
  /// The final date. Refuses the parameter of a date to disregard that lies outside the vacation.
  Date CalcularFimFeriasSimulado() const;
};

SimulatedVacation LerParametrosSimulacao(TnpqPowerParam& params);

/// Fills the form's dates to disregard with the union's, unless the user has typed any.
void SugerirDatasDesconsiderar(TnpqPowerParam& form);
/// The union's dates that the form proposed and the receipt will disregard, each once, for the clerk has not
/// typed them and is told; empty when there are none.
std::string DatasDesconsiderarPropostas(TnpqPowerParam& form);

}  // namespace folha::vacation
