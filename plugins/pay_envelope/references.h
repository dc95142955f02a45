#pragma once

#include <string>

#include "platform/payroll/event_reference.h"
#include "platform/payroll/hours_to_days.h"
#include "plugins/pay_envelope/events.h"

namespace folha::envelope {

/// The reference column: hours, days, rates and numbers, as the options want them shown.
class References {
 public:
  References(const TnpqPowerParam& params, const Options& options, const Employee& employee,
             TnClientDataSet& leaves);

  /// Turns to the current employee, whose events are not yet apportioned.
  void Start(const Events& events);

  bool ExibirReferenciaEmDias(const Event& event) const;
  /// The text of `reference`, which is the event's own or a part of it.
  std::string Text(const Event& event, double reference);

  /// A service taker's shares, each rounded to days, may add up to more than the commercial month of
  /// thirty; from there on each gives up one day.
  void LimitToMonth(Events& shares) const;

 private:
  void SomarHorasTrabalhadas(const Events& events);
  bool TemAfastamento() const;

  const Options& options_;
  const Employee& employee_;
  TnClientDataSet& leaves_;
  TpylOMascEvento mask_;
  TnHorasParaDia converter_;
  TnHorasParaDia::MonthHours month_;
};

}  // namespace folha::envelope
