#include "plugins/termination_statement/context.h"

#include "platform/core/number.h"
#include "plugins/common/quotation.h"

namespace folha::statement {
namespace {

Date DataConversao(const TnpqPowerParam& params, const TnClientDataSet& row) {
  return row[StrToIntDef(params.GetValues("pDiaConversao")) == 1 ? "DataPgtoResc" : "DataResc"].AsDate();
}

}  // namespace

Currency Currency::CarregarCotacao(const TnpqPowerParam& params, const TnClientDataSet& row) {
  const int currency = StrToIntDef(params.GetValues("pMoeda"));
  if (currency == 0) return Currency(1);

  const Date date = DataConversao(params, row);
  const double quotation = QuotationOn(currency, date);
  if (quotation == 0) throw Exception(NoQuotationMessage(date));
  return Currency(quotation);
}

}  // namespace folha::statement
