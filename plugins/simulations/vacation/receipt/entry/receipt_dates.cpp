/*
 * Works out the dates that follow from a receipt's start and days, and stores them in the
 * receipt's own fields. The sold days' date and the final date are set first, since the expected
 * return is computed from both of them as stored. The module's list of disregarded dates is shared
 * state: it lengthens the vacation and helps to place sold days at the end, so it has to be
 * current before these functions run.
 */
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"

#include "platform/core/number.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"

namespace folha::vacation {
namespace {

void ZerarAbonoSemConcessao(const ReceiptFields& receipt) {
  receipt.diasAbono.SetValue(0);
  receipt.dataAbono.Clear();
}

}  // namespace

Date FinalDate(Date start, double days, double soldDays, int disregardedDays) {
  // The start is itself the first day, hence the minus one. With a start on 1 March, 20 days
  // taken, 10 sold and none disregarded, the length is 30 and the last day is 30 March; two
  // disregarded days would move it to 1 April.
  const double length = RoundValor(days, 0) + WholeDays(soldDays) + disregardedDays;
  return TimeStampAdd(TimeUnit::Days, RoundToInt(length - 1), start);
}

Date ExpectedReturn(const ReceiptFields& receipt) {
  if (receipt.dataInicialFerias.IsNull() || receipt.dataFinalFerias.IsNull()) return {};
  const ReceiptKey key = receipt.Key();
  return PegarDataRetornoFerias(key.company, key.contract, key.start, receipt.dataFinalFerias.AsDate(),
                                receipt.dataAbono.AsDate(), receipt.diasAbono.AsFloat(),
                                receipt.diasPremio.AsInteger());
}

void CalcularDataFinalFerias(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  if (receipt.dataInicialFerias.IsNull() || !receipt.HasDays()) return;
  const VacationSpan span = receipt.Span();
  receipt.dataFinalFerias.SetValue(
      FinalDate(span.start, span.days, span.soldDays, module.Disregarded().Count()));
}

void CalcularDataRetornoFerias(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  // The return date can be edited while there are days taken. A receipt that has sold days alone
  // still gets its value below, but with the field locked.
  module.EdEnabledField("DATARETORNOFERIAS", receipt.diasFerias.AsFloat() > 0);
  receipt.dataRetornoFerias.SetValue(ExpectedReturn(receipt));
}

void CalcularDataAbono(TnPylDMReciboFerias& module) {
  if (!module.DataSet().IsEditing()) return;
  const ReceiptFields& receipt = module.Fields();
  const VacationSpan span = receipt.Span();
  switch (span.concession) {
    case concessao_abono::kInicio: return receipt.dataAbono.SetValue(span.start);
    case concessao_abono::kFim:
      // At the end, the sold days depend on the disregarded dates as well as on the days taken, so
      // a stale list would misplace them.
      return receipt.dataAbono.SetValue(
          PegarDataFinalAbono(span.start, span.days, module.Disregarded().ObterDatasDesconsiderar()));
    case concessao_abono::kSemAbono: return ZerarAbonoSemConcessao(receipt);
    default: return;
  }
}

void CalcularDatas(TnPylDMReciboFerias& module) {
  CalcularDataAbono(module);
  // Must come before the return date, which is computed from the final date stored here.
  CalcularDataFinalFerias(module);
  CalcularDataRetornoFerias(module);
}

void AtualizarAbono(TnPylDMReciboFerias& module) {
  if (!module.DataSet().IsEditing()) return;
  const ReceiptFields& receipt = module.Fields();
  // A concession already chosen is kept. One is picked from the number of sold days when there is
  // none yet, and the user may then change it if the pick was the end of the vacation.
  if (receipt.concessaoAbono.AsInteger() == concessao_abono::kSemAbono) {
    const int concession = PegarConcessaodoAbono(receipt.diasAbono.AsInteger());
    module.EdEnabledField("CONCESSAOABONO", concession == concessao_abono::kFim);
    receipt.concessaoAbono.SetValue(concession);
  }
  // The list is loaded before the sold days are placed, because their date may be computed from
  // it.
  module.Disregarded().CarregarDatasDesconsiderarSindicato();
  CalcularDataAbono(module);
  CalcularDataRetornoFerias(module);
}

void CalcularDiasDobro(TnPylDMReciboFerias& module) {
  const ReceiptFields& receipt = module.Fields();
  const ReceiptKey key = receipt.Key();
  const TnCalculoDobroFerias calculation{.company = key.company,
                                         .contract = key.contract,
                                         .periodStart = key.periodStart,
                                         .start = key.start,
                                         .finalDate = receipt.dataFinalFerias.AsDate(),
                                         .days = receipt.diasFerias.AsInteger(),
                                         .soldDays = receipt.diasAbono.AsInteger(),
                                         .soldFrom = receipt.dataAbono.AsDate(),
                                         .disregarded = module.Disregarded().ObterDatasDesconsiderar(),
                                         .attended = module.Run().Attended()};
  const TnCalculoDobroFerias::Days days = calculation.CalcularDiasDobroFeriasAbono();
  receipt.diasDobroFerias.SetValue(days.vacation);
  receipt.diasDobroAbono.SetValue(days.sold);
}

}  // namespace folha::vacation
