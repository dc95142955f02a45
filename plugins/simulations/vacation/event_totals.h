#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/form/record_form.h"

namespace folha::vacation {

/// What the events of one receipt add up to.
struct EventTotals {
  double incomeTaxBase = 0;  ///< After the deductions for dependants and the simplified one.
  double socialSecurityBase = 0;
  double earnings = 0;
  double deductions = 0;
  double net = 0;

  /// In the order above.
  std::array<std::string, 5> Formatted() const;
};

/// Totals all the rows in view. `structureOfEvent` gives the structure code of the current row's event.
EventTotals AcumularTotalizadores(TnClientDataSet& events,
                                  const std::function<std::string()>& structureOfEvent);

/// Adds the panel of totals to the foot of a form, and fills it.
void CreateTotalsPanel(RecordForm& form);
void ExibirTotalizadores(RecordForm& form, const EventTotals& totals);

}  // namespace folha::vacation
