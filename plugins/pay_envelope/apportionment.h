#pragma once

#include <optional>
#include <string>

#include "plugins/pay_envelope/envelope.h"
#include "plugins/pay_envelope/events.h"

namespace folha::envelope {

/// One row for each employee and service taker, and that taker's share of the events. An employee without
/// takers has one row too.
class Apportionment {
 public:
  /// For the parameters as they stand, in the payroll of the `first` employee.
  Apportionment(TnpqPowerParam& params, const Options& options, const Employee& first);

  TnClientDataSet& Rows() const { return *rows_; }

  /// Puts the employee query, indexed by kEmployeeKey, on the current row's employee; throws when that
  /// one is missing.
  void ValidarRateios(TnClientDataSet& employees) const;
  std::optional<Taker> CurrentTaker() const;
  /// The events in which the current row's taker has a share, with the figures of that share.
  Events PularEventosIgnorados(const Events& events) const;

  static constexpr std::string_view kEmployeeKey = "CodigoPerCalculo;CodigoEmpresa;CodigoFuncContr";

 private:
  Cursor rows_;
  Cursor shares_;
};

/// The ORDER BY of the rows. A choice out of range takes its default.
std::string MontarOrdemRateio(int takerOrder, int employeeOrder);

/// The row that names the taker on each sheet.
Lines ImprimirCabTomador(const Taker& taker, const Options& options);

}  // namespace folha::envelope
