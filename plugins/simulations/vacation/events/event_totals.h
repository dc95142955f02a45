#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/data/form/record_form.h"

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

/// The captions of the totals, in the same order.
inline constexpr std::array<std::string_view, 5> kTotalCaptions{"Base IRRF", "Base INSS", "Proventos",
                                                                "Descontos", "Líquido"};

/// What a receipt, whose key columns are `receipt`, takes off its income-tax base: the simplified deduction,
/// and that for each dependant. Throws when the receipt has no payment date.
double CalcularDeducoesIRRF(TnClientDataSet& events, const Values& receipt);

/// Totals all the rows in view. The functions are asked about the current row.
EventTotals AcumularTotalizadores(TnClientDataSet& events, const std::function<std::string()>& structureCode,
                                  const std::function<double()>& incomeTaxDeductions);

/// Adds the panel of totals to the foot of a form, and fills it.
void CreateTotalsPanel(RecordForm& form);
void ExibirTotalizadores(RecordForm& form, const EventTotals& totals);

}  // namespace folha::vacation
