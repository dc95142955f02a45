#pragma once

#include "platform/data/notices.h"
#include "plugins/common/event_names.h"
#include "plugins/termination_statement/options.h"
#include "plugins/termination_statement/printer.h"
#include "plugins/termination_statement/termination.h"
#include "plugins/termination_statement/traits.h"

namespace folha::statement {

/// The currency in which a run shows money.
class Currency {
 public:
  /// The quotation of `pMoeda` on the termination's date or, with `pDiaConversao` 1, on its payment's; 1
  /// without a currency. Throws when there is none for that day.
  static Currency CarregarCotacao(const TnpqPowerParam& params, const TnClientDataSet& row);

  double ConverterMoeda(double value) const { return value / quotation_; }
  /// What one unit of the currency is worth in reais.
  double Quotation() const { return quotation_; }

 private:
  explicit Currency(double quotation) : quotation_(quotation) {}

  double quotation_;
};

/// What all the blocks of one run share.
struct Context {
  const StatementTraits& traits;
  const Options& options;
  Selection selection;
  /// From the first day of the month of the run's earliest termination to the last day of that of its latest:
  /// what is loaded once for the whole run, such as teachers and calculation notes, covers every termination.
  DateRange months;
  Currency currency;
  Printer& printer;
  TnClientDataSet& main;
  TnAviso& notices;
  EventNames names;
};

}  // namespace folha::statement
