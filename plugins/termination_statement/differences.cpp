/*
 * Loads the pay differences owed under collective agreements and lists them on a page of their
 * own. For an itemised statement the constructor reads them once for the whole run, as monthly
 * rows and as totals over all months, told apart by EVENTOTOTALIZADO. Read narrows that set to one
 * termination and one kind of row. Otherwise the cursor stays unset, Read returns nothing and no
 * page is printed.
 */
#include "plugins/termination_statement/differences.h"

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/common/form_fields.h"
#include "plugins/common/mapping.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

// The fields refer to the columns of the data set, so they give the values of whichever row Read
// has reached.
struct TMapRescEventoDissidio : TnFieldMapper {
  TField& compet = Field("COMPET");
  TField& eventoRefer = Field("EVENTOREFER");
  TField& tipoInstrumento = Field("TIPOINSTRUMENTO");
};

/// Income tax, alimony and the like fall due on the whole amount when it is paid, not month by month.
bool DiferencaDetalhavel(std::string_view structure) {
  // ImprimirDetalhamentoDiferenca uses this test both ways, so an event shows either by month or
  // as a total, not in both parts.
  return !structure.starts_with(estrut::kPrefixoDiferencasPagas) &&
         !structure.starts_with(estrut::kPrefixoIrrf) && !structure.starts_with(estrut::kPrefixoPensao);
}

}  // namespace

Differences::Differences(Context& context) : context_(context) {
  if (context.traits.itemised) CarregarDissidio();
}

void Differences::CarregarDissidio() {
  const Selection& selection = context_.selection;
  const SqlFragment filters = selection.Companies("RE.CodigoEmpresa") +
                              selection.In("DISSIDIO.CODIGOPERCALCULO", "pCodigoPerCalculo") +
                              selection.In("DISSIDIO.CodigoFuncContr", "pCodigoFuncContr") +
                              selection.In("RE.Complementar", "pComplementarCheck");
  // Both casts keep nine decimals, but PostgreSQL gets 18 digits before the decimal point instead
  // of 9.
  const std::string_view baseCast = PegarTipoCon() == DatabaseType::PostgreSql ? "(27,9)" : "(18,9)";
  const SqlFragment monthly =
      FormatSql(sql::kDifferences, {"PCDIFERENCAS.COMPET", baseCast, "0", filters, "PCDIFERENCAS.COMPET,"});
  // The null month is cast to a date so that both halves of the UNION have the same column type.
  const SqlFragment totalled =
      FormatSql(sql::kDifferences, {"CAST(null AS Date)", baseCast, "1", filters, ""});

  rows_ = selection.Read(
      monthly + " UNION " + totalled + " ORDER BY 1, 2, 3, 4",
      Values{tipo_calculo::kDiferencaDissidio, tipo_calculo::kAgrupador, kEstabMatriz, evento::kPrimeiroTotal,
             tipo_evento::kProvento, tipo_evento::kVantagem, tipo_evento::kDesconto,
             tipo_evento::kProventoInformativo, tipo_evento::kDescontoInformativo});
  // The order of these fields must match the order of the values that Read gives its range.
  rows_->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;EVENTOTOTALIZADO");
}

std::vector<Difference> Differences::Read(const Termination& termination, bool totalled) {
  if (!rows_) return {};

  const auto& fields = ObterMapeamento<TMapRescEventoDissidio>(*rows_);
  const ScopedRange range(
      *rows_, {termination.company, termination.contract, termination.complement, totalled ? 1 : 0});
  std::vector<Difference> differences;
  for (const TnClientDataSet& row : *rows_) {
    differences.push_back(
        {ReadEvent(row, fields.eventoRefer), fields.compet.AsDate(), fields.tipoInstrumento.AsInteger()});
    differences.back().event.fromDifferences = true;
  }
  return differences;
}

void Differences::ImprimirDetalhamentoDiferenca(const Termination& termination) {
  const std::vector<Difference> monthly = Read(termination, false);
  // Without monthly rows nothing is printed, not even the totals.
  if (monthly.empty()) return;

  Printer& printer = context_.printer;
  printer.EndPage();
  printer.PrintText(Section::Title, "Detalhamento -  Diferença " +
                                        std::string(DescricaoTipoInstrumento(monthly.front().instrument)));
  printer.ImprimirSecao(Section::BlockHeader);
  for (const Difference& difference : monthly) {
    if (DiferencaDetalhavel(difference.event.structure)) PrintLine(difference);
  }

  printer.ImprimirSecao(Section::Separator);
  for (const Difference& total : TotalsOf(termination)) {
    if (!DiferencaDetalhavel(total.event.structure)) PrintLine(total);
  }
}

void Differences::PrintLine(const Difference& difference) {
  const TEventoUtilizado& event = difference.event;
  const bool earning = tipo_evento::IsEarning(event.type);
  // Converted directly because ValueOf looks up by event code alone and could give every month the
  // same amount.
  const std::string amount = FormatMoney(context_.currency.ConverterMoeda(event.value));
  // A total has the zero date, so its month stays blank. Whatever is not an earning goes into the
  // last column, and the column not used shows a dash.
  context_.printer.SetColumns(
      {difference.competence.IsZero() ? "" : FormatDateTime("MM/YYYY", difference.competence),
       Format("%d - %s", {event.code, event.description}), earning ? amount : "-", earning ? "-" : amount});
  context_.printer.ImprimirSecao(Section::BlockLine);
}

}  // namespace folha::statement
