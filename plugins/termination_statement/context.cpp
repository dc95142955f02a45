#include "plugins/termination_statement/context.h"

#include <regex>

#include "platform/core/number.h"
#include "plugins/common/quotation.h"

namespace folha::statement {
namespace {

/// An amount as the payroll writes it, "1.518,00": cents, and thousands grouped. A percentage, a factor of
/// four decimals or a part of a longer number is no amount.
const std::regex& AmountPattern() {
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
    converted.append(copied, match[2].first);
    converted += FormatMoney(ConverterMoeda(StrToFloat(match[2].str())));
    copied = match[2].second;
  }
  converted.append(copied, text.end());
  return converted;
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
    if (quotation == 0) throw Exception(NoQuotationMessage(date));
    quotations.byDay_.emplace(date, Currency(name ? name->AsString() : "", quotation));
  }
  main.First();
  return quotations;
}

Currency Quotations::Of(const Termination& termination) const {
  if (currency_ == 0) return {};
  return byDay_.at(onPayment_ ? termination.payment : termination.date);
}

}  // namespace folha::statement
