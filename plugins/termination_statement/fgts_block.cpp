#include "plugins/termination_statement/fgts_block.h"

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "plugins/common/mapping.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

/// While it is filled, the block's header and lines take their FGTS form.
constexpr std::string_view kTitleVariable = "pDescrecisaoFGTS";

struct TMapFGTSRescSimul : TnFieldMapper {
  TField& classifRescisao = Field("CLASSIFRESCISAO");
  TField& codigoEvento = Field("CODIGOEVENTO");
  TField& descrEvento = Field("DESCREVENTO");
  TField& baseEvento = Field("BASEEVENTO");
  TField& referEvento = Field("REFEREVENTO");
  TField& valorEvento = Field("VALOREVENTO");
};

void ImprimirFGTSTitulo(Printer& printer, const TMapFGTSRescSimul& event) {
  printer.Set(kTitleVariable, event.classifRescisao.AsString());
  printer.ImprimirSecao(Section::BlockHeader);
}

/// Returns their sum.
double ImprimirFGTSEventos(Context& context, TnClientDataSet& rows) {
  const auto& event = ObterMapeamento<TMapFGTSRescSimul>(rows);
  Printer& printer = context.printer;
  double sum = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // The block's total is the sum of its lines as they print.
    const double value = RoundValor(context.currency.ConverterMoeda(event.valorEvento.AsFloat()));
    printer.Set("FGTS0", FormatMoney(context.currency.ConverterMoeda(event.baseEvento.AsFloat())));
    printer.Set("FGTS1", FormatFloat("#,##0.00 %", event.referEvento.AsFloat()));
    printer.Set("FGTS2", FormatMoney(value));
    printer.Set("FGTS3", "");
    printer.Set("FGTS4", event.codigoEvento.AsString());
    printer.Set("FGTS5", event.descrEvento.AsString());
    printer.ImprimirSecao(Section::BlockLine);
    sum += value;
  }
  return sum;
}

void ImprimirFGTSTotal(Printer& printer, double fgts) {
  printer.Set("FGTS2", fgts > 0 ? FormatMoney(fgts) : "");
  printer.ImprimirSecao(Section::FgtsTotal);
}

void ImprimirFGTSTotaisRescisao(Printer& printer, double fgts, GrossAndNet totals) {
  printer.Set("FGTS0", FormatMoney(totals.gross + fgts));
  printer.Set("FGTS1", FormatMoney(totals.net + fgts));
  printer.ImprimirSecao(Section::TotalsWithFgts);
}

/// The net value of the vacation receipts that are still to be paid; null when there are none.
Value CarregarRecibosFeriasAteMomento(const Termination& termination) {
  return QueryValue(sql::kLaterVacationReceipts,
                    {evento::kLiquido, Today(), termination.company, termination.contract});
}

// The receipts are left out of a total in the document's currency, so they are counted in it too, and the
// note names it.
void ImprimirFGTSRecibosFerias(Context& context, const Termination& termination) {
  const Value unpaid = CarregarRecibosFeriasAteMomento(termination);
  if (unpaid.IsNull()) return;

  const Currency& currency = context.currency;
  const std::string symbol = currency.Symbol().empty() ? "" : currency.Symbol() + ": ";
  context.printer.PrintText(
      Section::LaterReceiptsNote,
      "Recibos de 1/3 de Férias ou de Parcelamento, com Pgto. superior a data da simulação, não "
      "incluídos no Total Bruto: " +
          symbol + FormatMoney(currency.ConverterMoeda(unpaid.AsFloat())));
}

void ImprimirFGTS(Context& context, const Termination& termination, TnClientDataSet& rows,
                  GrossAndNet totals) {
  Printer& printer = context.printer;
  // The title goes with the first line, and the sums that close the block with the last.
  KeepTogether block = printer.Keep({.head = 2, .tail = 1});
  ImprimirFGTSTitulo(printer, ObterMapeamento<TMapFGTSRescSimul>(rows));
  const double fgts = ImprimirFGTSEventos(context, rows);
  block.Closing();
  ImprimirFGTSTotal(printer, fgts);
  ImprimirFGTSTotaisRescisao(printer, fgts, totals);
  block.End();
  if (context.traits.itemised) ImprimirFGTSRecibosFerias(context, termination);
  printer.Set(kTitleVariable, "");
}

}  // namespace

FgtsBlock::FgtsBlock(Context& context) : context_(context) {
  if (context.options.source.simulated && context.options.ListsEventType(tipo_evento::kInformativo)) {
    CarregarFGTSRescSimul();
  }
}

void FgtsBlock::CarregarFGTSRescSimul() {
  const Selection& selection = context_.selection;
  events_ = selection.Read(FormatSql(sql::kSimulatedFgts, {selection.Employees("RES")}),
                           Values{context_.months.first, context_.months.last, classif_rescisao::kFgts});
  events_->SetIndexFieldNames(
      "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;DATARESC;DATAPGTORESC;CODIGOEVENTO");
}

void FgtsBlock::ImprimirBlocoFGTS(const Termination& termination, GrossAndNet totals) {
  if (!events_) return;
  const ScopedRange ofTermination(*events_, {termination.company, termination.contract,
                                             termination.complement, termination.date, termination.payment});
  if (!events_->IsEmpty()) ImprimirFGTS(context_, termination, *events_, totals);
}

}  // namespace folha::statement
