#pragma once

#include <string>

#include "plugins/common/wage.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// The salary at termination, in the run's currency.
Wage CalcularValorHora(const Termination& termination, const Currency& currency);

/// The employee's salary, hourly wage and monthly hours, repeated under the header of each page.
class HoursHeader {
 public:
  /// A summary has no employee header, so it shows the hours on an employee's first page too.
  HoursHeader(Printer& printer, bool itemised) : printer_(printer), itemised_(itemised) {}

  /// Starts a termination on a new page.
  void ImprimirCabecalhoFuncionario(const Termination& termination, Wage wage);
  /// Up to here, a further page also repeats the column headings of the events.
  void EndEvents();
  /// Changes the wage that the following pages show.
  void Show(Wage wage) { wage_ = wage; }
  /// Leaves the variables of the section that is waiting for the new page as they are.
  void ImprimirCabecalhoHoras();

 private:
  void PreencherColunasHoras();

  Printer& printer_;
  bool itemised_;
  bool started_ = false;
  Wage wage_;
  std::string monthlyHours_;
};

}  // namespace folha::statement
