#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/notices.h"
#include "platform/payroll/averages/averages_query.h"
#include "plugins/common/event_names.h"
#include "plugins/termination_statement/options.h"
#include "plugins/termination_statement/printer.h"
#include "plugins/termination_statement/termination.h"
#include "plugins/termination_statement/traits.h"

namespace folha::statement {

/// The currency in which a termination's money is shown, at the quotation of that termination's day.
class Currency {
 public:
  /// Reais, as stored.
  Currency() = default;
  Currency(std::string name, double quotation) : name_(std::move(name)), quotation_(quotation) {}

  double ConverterMoeda(double value) const { return value / quotation_; }
  /// Converts the events of the termination being printed together, column by column, so that the lines of
  /// each column add up to its converted total and the net is the earnings less the deductions.
  void ConvertEvents(const std::vector<EventRow>& events);
  /// The amount of one of those events, as its line shows it; reais stay as stored.
  double ValueOf(const TEventoUtilizado& event) const;
  /// An event's shares, such as its class types' lines, converted so that they add up to the event's own
  /// converted amount where in reais they add up to its value.
  std::vector<double> SharesOf(const TEventoUtilizado& event, std::span<const double> reais) const;
  /// The text with each amount of money in it converted, such as a note of the calculation
  /// "1.518,00 x 7,50% = 113,85". Rates and other numbers stay as they are.
  std::string ConverterValores(std::string_view text) const;
  /// What one unit of the currency is worth in reais.
  double Quotation() const { return quotation_; }
  /// How a text that names the currency of an amount calls it: "R$" for reais; empty when it has no name.
  const std::string& Symbol() const { return name_; }

 private:
  std::string name_ = "R$";
  double quotation_ = 1;
  std::map<int, double> converted_;  ///< By event code.
};

/// The quotation of `pMoeda` for each termination of a run: that of its own date or, with `pDiaConversao`
/// 1, of its own payment's.
class Quotations {
 public:
  /// Looks up the quotation of every termination of the main data set, so that a day without one stops the
  /// run before anything is printed. Leaves the data set on its first row.
  static Quotations CarregarCotacao(const TnpqPowerParam& params, TnClientDataSet& main);

  Currency Of(const Termination& termination) const;

 private:
  int currency_ = 0;
  bool onPayment_ = false;
  std::map<Date, Currency> byDay_;
};

/// What all the blocks of one run share.
struct Context {
  const StatementTraits& traits;
  const Options& options;
  Selection selection;
  /// From the first day of the month of the run's earliest termination to the last day of that of its latest:
  /// what is loaded once for the whole run, such as teachers and calculation notes, covers every termination.
  DateRange months;
  Quotations quotations;
  /// Of the termination being printed.
  Currency currency;
  Printer& printer;
  TnClientDataSet& main;
  TnAviso& notices;
  EventNames names;
  /// One query serves every termination of the run, so that the rules for averaging are read once.
  TpylOConsultaMedia averages{notices};
};

}  // namespace folha::statement
