/*
 * Adds up the events of a vacation receipt and shows the five results at the foot of a form.
 * AcumularTotalizadores walks the rows once, picking amounts by event code and bases by structure
 * code, and asks its caller's functions for what a row does not hold; CalcularDeducoesIRRF works
 * out the deductions for one of them. CreateTotalsPanel must run before ExibirTotalizadores, which
 * finds each edit by the name made from its caption.
 */
#include "plugins/simulations/vacation/events/event_totals.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_lookups.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFeriasBase_U.h"

namespace folha::vacation {
namespace {

constexpr int kPanelHeight = 55;
constexpr int kTopMargin = 8;
constexpr int kGap = 3;
constexpr int kEditWidth = 100;
constexpr int kEditHeight = 21;
constexpr int kEditMargin = 5;

// The values fill the parameters by position, so `receipt` must hold company, contract, start of
// the period, start of the vacation and sequence, in that order.
Date PaymentDate(const Values& receipt) {
  constexpr std::string_view kReceipt = R"(
      CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart
      AND DATAINICIALFERIAS = :VacationStart AND SEQRECIBOFERIAS = :Sequence)";
  const Value payment = PegarValorCampo("RECIBOFERIAS", "DATAPGTO", kReceipt, receipt);
  if (payment.IsNull()) throw Exception("Falha ao buscar data pagamento recibo.");
  return payment.AsDate();
}

void AddSpacer(RecordForm& form, Control& panel, ControlKind kind = ControlKind::Panel) {
  form.Add({.kind = kind, .align = Align::Left, .width = kGap, .parent = &panel});
}

void CriarCampoTotalizador(RecordForm& form, Control& panel, const std::string& caption, bool withEdit) {
  // An edit of 100 and a margin of 5 make an item 105 wide; a caption alone takes the width of its
  // text.
  const int width = withEdit ? kEditWidth + kEditMargin : RecordForm::TextWidth(caption);
  Control& item = form.Add({.align = Align::Left, .width = width, .parent = &panel});
  form.Add({.kind = ControlKind::Label,
            .name = "Rótulo " + Trim(caption),
            .caption = caption,
            .align = Align::Top,
            .parent = &item});
  if (withEdit) {
    form.Add({.kind = ControlKind::Edit,
              .name = "Total " + caption,
              .width = kEditWidth,
              .height = kEditHeight,
              .readOnly = true,
              .rightJustified = true,
              .parent = &item});
  }
  AddSpacer(form, panel);
}

}  // namespace

std::array<std::string, 5> EventTotals::Formatted() const {
  return {FormatMoney(incomeTaxBase), FormatMoney(socialSecurityBase), FormatMoney(earnings),
          FormatMoney(deductions), FormatMoney(net)};
}

double CalcularDeducoesIRRF(TnClientDataSet& events, const Values& receipt) {
  // Searches a clone, since the caller may be walking `events` and Locate would move its current
  // row.
  const auto others = events.Clone();
  const auto columnOf = [&](const Value& event, std::string_view column) {
    Values key = receipt;
    key.push_back(event);
    // The event's code goes last in the key, to match the order of the columns. An event that the
    // receipt lacks takes off 0.
    return others->Locate(std::string(kReceiptKey) + ";CODIGOEVENTO", key) ? (*others)[column].AsFloat() : 0;
  };
  const Value simplified = PegarValorCampo("EVENTO", "CODIGOEVENTO", "CODIGOESTRUT = :Structure",
                                           {estrut::kDeducaoSimplificadaFerias});
  const double perDependant = PegarCampoTabelaIRRF("DEDUCAODEPEND", PaymentDate(receipt)).AsFloat();
  // BASEEVENTO of the net event serves as the number of dependants: a simplified deduction of 500,
  // a base of 2 and 200 per dependant give 900.
  return columnOf(simplified, "VALOREVENTO") + columnOf(evento::kLiquido, "BASEEVENTO") * perDependant;
}

EventTotals AcumularTotalizadores(TnClientDataSet& events, const std::function<std::string()>& structureCode,
                                  const std::function<double()>& incomeTaxDeductions) {
  EventTotals totals;
  for (const auto& event : events) {
    const int code = event["CODIGOEVENTO"].AsInteger();
    const double value = event["VALOREVENTO"].AsFloat();
    const double base = event["BASEEVENTO"].AsFloat();
    // Amounts come from the total events, not from adding up the items, so those events must be
    // among the rows in view. Earnings are the sum of two of them.
    if (code == evento::kLiquido) totals.net = value;
    if (code == evento::kTotalProventos || code == evento::kTotalVantagens) totals.earnings += value;
    if (code == evento::kTotalDescontos) totals.deductions = value;

    const std::string structure = structureCode();
    if (estrut::IsIrrfFerias(structure) && base > totals.incomeTaxBase) {
      // The deductions are asked for only at this point, as working them out takes queries. They
      // bring the base down to 0 at the least: 500 less 600 gives 0.
      totals.incomeTaxBase = std::max(base - incomeTaxDeductions(), 0.0);
    }
    if (structure == estrut::kInssFerias) totals.socialSecurityBase = base;
  }
  return totals;
}

void CreateTotalsPanel(RecordForm& form) {
  Control& panel = form.Add({.name = "Totais", .align = Align::Bottom, .height = kPanelHeight});
  form.Add({.align = Align::Top, .height = kTopMargin, .parent = &panel});
  CriarCampoTotalizador(form, panel, "\r\n   Férias", /*withEdit=*/false);
  for (const std::string_view caption : kTotalCaptions) {
    CriarCampoTotalizador(form, panel, std::string(caption), /*withEdit=*/true);
    // The bases stand apart from the amounts.
    if (caption == "Base INSS") AddSpacer(form, panel, ControlKind::Separator);
  }
}

void ExibirTotalizadores(RecordForm& form, const EventTotals& totals) {
  const auto texts = totals.Formatted();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // A form that has no such edit is passed over without an error.
    if (Control* edit = form.Find("Total " + std::string(kTotalCaptions[i]))) edit->text = texts[i];
  }
}

}  // namespace folha::vacation
