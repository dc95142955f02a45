/*
 * Reads the calculated events of one employee after another and decides how each counts on the
 * envelope. EventReader::Read fills the events from the query and marks those hidden as vacation.
 * ConvertEvents sets the amounts to show and has to come after it, since it asks IsPrintable,
 * which looks at that mark. The functions that classify an event keep no state and go by its own
 * fields, and IsPrintable by the options too.
 */
#include "plugins/pay_envelope/events.h"

#include <algorithm>
#include <set>

#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "plugins/common/mapping.h"

namespace folha::envelope {
namespace {

/// These are shown even without a value.
bool EstruturaSempreImpressa(std::string_view structure) {
  return estrut::Contains(estrut::kSempreImpressas, structure);
}

bool IsEarning(const Event& event) {
  return tipo_evento::IsEarning(event.type) || event.type == tipo_evento::kProventoInformativo;
}

/// The events of the vacation receipts that fall in the employee's payroll.
std::set<int> ReceiptEvents(const Employee& employee) {
  std::set<int> codes;
  const Cursor rows = ExecutarSQL("FeriasEvDcto01", employee.StatementParams());
  for (const auto& row : *rows) codes.insert(row["CodigoEvento"].AsInteger());
  return codes;
}

/// False for an event that a vacation receipt paid, and for what the month takes back of that receipt.
bool VerificarEventoFerias(const Event& event, const std::set<int>& receiptEvents) {
  return !receiptEvents.contains(event.code) && !estrut::Contains(estrut::kRetornoDeFerias, event.structure);
}

}  // namespace

// The order of the tests matters: a type that is neither earning nor deduction is a base whatever
// its value, and only then does the sign count. An earning of -50 is normally evZerado, while one
// of 0 whose structure is always printed is still evProv.
TTipoEv ClassificarEvento(const Event& event) {
  if (!IsEarning(event) && !IsDeduction(event)) return TTipoEv::evBase;
  if (event.value <= 0 && !EstruturaSempreImpressa(event.structure)) return TTipoEv::evZerado;
  return IsEarning(event) ? TTipoEv::evProv : TTipoEv::evDesc;
}

bool IsDeduction(const Event& event) {
  return event.type == tipo_evento::kDesconto || event.type == tipo_evento::kDescontoInformativo;
}

bool IsPrintable(const Event& event, const Options& options) {
  if (event.code >= evento::kPrimeiroTotal || event.hiddenVacation) return false;
  if (!options.sicknessAid && EhAuxilioDoenca(event.structure)) return false;
  // A negative value is enough for a line, even where ClassificarEvento answers evZerado.
  return (IsEarning(event) || IsDeduction(event)) &&
         (event.value != 0 || EstruturaSempreImpressa(event.structure));
}

void ConvertEvents(Events& events, const Options& options, double quotation) {
  // Holds pointers into `events`, earnings at 0 and deductions at 1, so nothing may be added to
  // that vector until the last loop has written through them.
  std::vector<Event*> columns[2];
  for (Event& event : events) {
    event.shown = quotation == 1 ? event.value : RoundValor(event.value / quotation);
    if (IsPrintable(event, options)) columns[IsDeduction(event) ? 1 : 0].push_back(&event);
  }
  if (quotation == 1) return;
  for (const std::vector<Event*>& column : columns) {
    std::vector<double> reais;
    for (const Event* event : column) reais.push_back(event->value);
    // Rounded to cents one by one, two earnings of 10.00 at a quotation of 3 would show 3.33 each,
    // 6.66 in all, beside a total of 6.67; hence the column is converted as a whole. The result is
    // read back by index, so it must keep the order and length of `reais`.
    const std::vector<double> converted = ConvertLines(reais, quotation);
    for (std::size_t index = 0; index < column.size(); ++index) column[index]->shown = converted[index];
  }
}

bool IsSimplifiedDeduction(const Event& event) {
  return estrut::Contains(estrut::kIrrfSimplificado, event.structure);
}

bool HasNetValue(const Events& events) {
  // Without a net event the answer is false; a negative net counts as a value.
  const auto net = std::ranges::find(events, evento::kLiquido, &Event::code);
  return net != events.end() && (net->value != 0 || EstruturaSempreImpressa(net->structure));
}

struct EventReader::Fields : TnFieldMapper {
  TField& codigoEvento = Field("CodigoEvento");
  TField& tipoEvento = Field("TipoEvento");
  TField& codigoEstrut = Field("CodigoEstrut");
  TField& descrEvento = Field("DescrEvento");
  TField& referenceKind = Field("ReferEvento_1");
  TField& referEvento = Field("ReferEvento");
  TField& baseEvento = Field("BaseEvento");
  TField& valorEvento = Field("ValorEvento");

  // The keys of an event row, which the range reads through the index, and the columns of the payroll
  // that the employee row already gives: required all the same, as of every event query.
  TField& codigoPerCalculo = Field("CodigoPerCalculo");
  TField& codigoEmpresa = Field("CodigoEmpresa");
  TField& codigoFuncContr = Field("CodigoFuncContr");
  TField& codigoEstab = Field("CodigoEstab");
  TField& classifOrgan = Field("ClassifOrgan");
  TField& codigoProced = Field("CodigoProced");
  TField& codigoTipoCalc = Field("CodigoTipoCalc");
  TField& dataFinalFolha = Field("DataFinalFolha");
};

EventReader::EventReader(TnClientDataSet& query, const Options& options)
    : query_(query), fields_(ObterMapeamento<Fields>(query)), options_(options) {}

Events EventReader::Read(const Employee& employee) {
  // The values must follow the key order of the index: period, company, contract. The loop below
  // does not call First(), so it relies on the cursor standing on the first row of the range.
  query_.SetRange({employee.Period(), employee.Company(), employee.Contract()});
  Events events;
  events.reserve(query_.RecordCount());
  for (; !query_.Eof(); query_.Next()) {
    // `base` and `wholeBase` start out equal, and `shown` stays 0 until ConvertEvents.
    events.push_back({.code = fields_.codigoEvento.AsInteger(),
                      .type = fields_.tipoEvento.AsInteger(),
                      .structure = fields_.codigoEstrut.GetValue().View(),
                      .description = fields_.descrEvento.GetValue().View(),
                      .referenceKind = fields_.referenceKind.AsInteger(),
                      .reference = fields_.referEvento.AsFloat(),
                      .base = fields_.baseEvento.AsFloat(),
                      .value = fields_.valorEvento.AsFloat(),
                      .wholeBase = fields_.baseEvento.AsFloat()});
  }
  // The receipts are queried once per employee, and only when vacation events are to be left out;
  // otherwise the mark stays false.
  if (!options_.vacationEvents) {
    const std::set<int> receiptEvents = ReceiptEvents(employee);
    for (Event& event : events) event.hiddenVacation = !VerificarEventoFerias(event, receiptEvents);
  }
  return events;
}

}  // namespace folha::envelope
