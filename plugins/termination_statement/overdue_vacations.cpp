/*
 * Loads the events by which a termination's receipts pay overdue vacations, and words the
 * acquisition period of each. Open fills two cursors that are reused from one termination to the
 * next, one with events and one with ended periods. CarregarFeriasVencidas walks the first, looks
 * up the second by starting date and returns plain rows, which SomarFeriasVencidasEvento can add
 * up by event.
 */
#include "plugins/termination_statement/overdue_vacations.h"

#include "platform/payroll/codes.h"
#include "plugins/common/form_fields.h"
#include "plugins/common/mapping.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

struct TMapFerVenc : TnFieldMapper {
  TField& dataInicial = Field("DATAINICIAL");
  // The query gives the event's own REFEREVENTO this alias because the receipt line has a column
  // of the same name.
  TField& eventoReferEvento = Field("EventoREFEREVENTO");
  TField& classifRescisao = Field("ClassifRescisao");
};

struct TMapPerAquis : TnFieldMapper {
  TField& dataInicial = Field("DataInicial");
  TField& dataFinal = Field("DataFinal");
  TField& diasServMilit = Field("DiasServMilit");
};

double CalcularAvosFeriasPeriodo(const Termination& termination, const TMapPerAquis& period) {
  // Starts from the termination's rule and replaces only the dates and the military service days,
  // which belong to the period.
  ServedPeriod served = termination.twelfthsRule;
  served.first = period.dataInicial.AsDate();
  served.last = period.dataFinal.AsDate();
  served.militaryServiceDays = period.diasServMilit.AsInteger();
  return TwelfthsServed(served);
}

}  // namespace

void OverdueVacations::Open(const Termination& termination) {
  const bool simulated = context_.options.source.simulated;
  Values key{termination.company, termination.contract};
  // The values follow the order of the statement's parameters, so the two dates must come right
  // after the contract. They are needed because one contract may be simulated for several dates.
  if (simulated) key.insert(key.end(), {termination.date, termination.payment});

  const std::string_view sequence = context_.traits.joinsReceiptSequence ? sql::kSameReceiptSequence : "";
  Values events = key;
  events.insert(events.end(), {kBaseHomolognet + campo_trct::kFeriasVencidas, tipo_recibo::kRescisao});
  OpenOrRefresh(events_, Format(simulated ? sql::kSimulatedOverdueEvents : sql::kOverdueEvents, {sequence}),
                events);
  Values periods = key;
  periods.push_back(tipo_recibo::kRescisao);
  OpenOrRefresh(periods_, simulated ? sql::kSimulatedOverduePeriods : sql::kOverduePeriods, periods);
  // FindKey searches by the index fields, so the index must be the starting date that
  // CarregarFeriasVencidas passes.
  periods_->SetIndexFieldNames("DataInicial");
}

std::vector<OverdueEvent> OverdueVacations::CarregarFeriasVencidas(const Termination& termination) {
  Open(termination);
  const auto& fields = ObterMapeamento<TMapFerVenc>(*events_);
  const auto& period = ObterMapeamento<TMapPerAquis>(*periods_);

  std::vector<OverdueEvent> overdue;
  for (const TnClientDataSet& row : *events_) {
    OverdueEvent& paid = overdue.emplace_back(OverdueEvent{ReadEvent(row, fields.eventoReferEvento)});
    paid.event.classification = fields.classifRescisao.AsInteger();
    // A hit moves the cursor to the matching row, which the mapped period fields then read.
    // Periods that had not ended before the vacation began are not in the query, so their text
    // stays empty.
    if (periods_->FindKey({fields.dataInicial.GetValue()})) {
      paid.period = AcquisitionPeriodText(period.dataInicial.AsDate(), period.dataFinal.AsDate(),
                                          CalcularAvosFeriasPeriodo(termination, period));
    }
  }
  return overdue;
}

double SomarFeriasVencidasEvento(const std::vector<OverdueEvent>& overdue, int event) {
  double sum = 0;
  // One event may occur in several periods: 1000.00 and 500.00 under the same code give 1500.00.
  // No match gives 0.
  for (const OverdueEvent& paid : overdue) {
    if (paid.event.code == event) sum += paid.event.value;
  }
  return sum;
}

}  // namespace folha::statement
