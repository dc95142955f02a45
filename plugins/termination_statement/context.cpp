/*
 * Turns a termination's money from reais into the currency of the run. CarregarCotacao reads the
 * main data set ahead of printing and keeps one Currency for each day, and Of hands out a copy for
 * one termination. ConvertEvents has to run on that copy before ValueOf and SharesOf, which look
 * up the amounts it stored. A quotation of exactly 1 stands for reais, and amounts then pass
 * through without rounding.
 */
#include "plugins/termination_statement/context.h"

#include <regex>

#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/common/quotation.h"

namespace folha::statement {
namespace {

/// An amount as the payroll writes it, "1.518,00": cents, and thousands grouped. A percentage, a factor of
/// four decimals or a part of a longer number is no amount.
const std::regex& AmountPattern() {
  // Group 1 takes the character before the amount, since this regex syntax has no lookbehind. In
  // "0,0750" the match "0,07" is refused because a digit follows.
  static const std::regex kAmount(R"((^|[^\d.,])(\d{1,3}(?:\.\d{3})*,\d{2})(?![\d%]|\s*%))");
  return kAmount;
}

}  // namespace

std::string Currency::ConverterValores(std::string_view text) const {
  if (quotation_ == 1) return std::string(text);

  std::string converted;
  auto copied = text.begin();
  using Match = std::match_results<std::string_view::const_iterator>;
  for (auto it = std::regex_iterator(text.begin(), text.end(), AmountPattern());
       it != std::regex_iterator<std::string_view::const_iterator>(); ++it) {
    const Match& match = *it;
    // Copying up to group 2, not to the start of the match, keeps the character that group 1 took.
    converted.append(copied, match[2].first);
    converted += FormatMoney(ConverterMoeda(StrToFloat(match[2].str())));
    copied = match[2].second;
  }
  converted.append(copied, text.end());
  return converted;
}

void Currency::ConvertEvents(const std::vector<EventRow>& events) {
  // Cleared before the early return, so that no amounts of an earlier call survive.
  converted_.clear();
  if (quotation_ == 1) return;

  // Each column converts its lines together: the earnings, the deductions and each kind of informative
  // amount, which stands apart from them.
  std::map<int, std::vector<const EventRow*>> columns;
  double earnings = 0;
  double deductions = 0;
  double net = 0;
  std::vector<const EventRow*> earningTotals;
  for (const EventRow& event : events) {
    if (event.code < evento::kPrimeiroTotal) {
      // All kinds of earning share one column; any other type has its own.
      const int column = tipo_evento::IsEarning(event.type) ? tipo_evento::kProvento : event.type;
      columns[column].push_back(&event);
      continue;
    }
    switch (event.code) {
      case evento::kTotalProventos:
      case evento::kTotalVantagens:
        earnings += event.value;
        earningTotals.push_back(&event);
        break;
      case evento::kTotalDescontos:
        deductions += event.value;
        converted_[event.code] = RoundValor(ConverterMoeda(event.value));
        break;
      case evento::kLiquido: net += event.value; break;
      default: converted_[event.code] = RoundValor(ConverterMoeda(event.value));
    }
  }
  // Key -1 sets the earnings totals apart from the lines, so no event type may be -1.
  columns[-1] = earningTotals;
  for (const auto& [column, lines] : columns) {
    std::vector<double> reais;
    for (const EventRow* event : lines) reais.push_back(event->value);
    const std::vector<double> amounts = ConvertLines(reais, quotation_);
    for (std::size_t index = 0; index < lines.size(); ++index)
      converted_[lines[index]->code] = amounts[index];
  }
  // Dividing the net alone could miss by a cent: at quotation 3, earnings of 10,00 and deductions
  // of 5,00 give 3,33 and 1,67, which leave 1,66, but a net of 5,00 gives 1,67.
  converted_[evento::kLiquido] = ConvertTotals(earnings, deductions, net, quotation_).net;
}

double Currency::ValueOf(const TEventoUtilizado& event) const {
  if (quotation_ == 1) return event.value;
  const auto found = converted_.find(event.code);
  return found != converted_.end() ? found->second : RoundValor(ConverterMoeda(event.value));
}

std::vector<double> Currency::SharesOf(const TEventoUtilizado& event, std::span<const double> reais) const {
  if (quotation_ == 1) return {reais.begin(), reais.end()};
  // At quotation 3, two shares of 5,00 would each round to 1,67 and make 3,34, while their event
  // of 10,00 shows 3,33.
  return ConvertLinesOf(reais, event.value, ValueOf(event), quotation_);
}

Quotations Quotations::CarregarCotacao(const TnpqPowerParam& params, TnClientDataSet& main) {
  Quotations quotations;
  quotations.currency_ = StrToIntDef(params.GetValues("pMoeda"));
  quotations.onPayment_ = StrToIntDef(params.GetValues("pDiaConversao")) == 1;
  if (quotations.currency_ == 0) return quotations;

  // The document names its currency as the main data set does.
  const TField* name = main.FindField("DescrMoeda");
  for (const TnClientDataSet& row : main) {
    const Date date = row[quotations.onPayment_ ? "DataPgtoResc" : "DataResc"].AsDate();
    if (quotations.byDay_.contains(date)) continue;
    const double quotation = QuotationOn(quotations.currency_, date);
    // Zero means that the day has no quotation; stopping here also keeps ConverterMoeda from
    // dividing by zero.
    if (quotation == 0) throw Exception(NoQuotationMessage(date));
    quotations.byDay_.emplace(date, Currency(name ? name->AsString() : "", quotation));
  }
  main.First();
  return quotations;
}

Currency Quotations::Of(const Termination& termination) const {
  if (currency_ == 0) return {};
  // The choice of date must match the one in CarregarCotacao, because at() throws for a day that
  // was not loaded.
  return byDay_.at(onPayment_ ? termination.payment : termination.date);
}

}  // namespace folha::statement
