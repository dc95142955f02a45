/*
 * Reads back what one vacation, termination or payroll stored, into two maps: the events with the
 * acquisition periods they pay, and the pay by event and class type. The constructor picks the
 * statement by the kind of payment and does all the reading, with one set of parameters for every
 * statement. Amounts are divided by the request's quotation as they are read, so they compare
 * directly with averages computed at that quotation.
 */
#include "platform/payroll/averages/stored_payment.h"

#include "platform/data/sql.h"
#include "platform/payroll/averages/queries.h"
#include "platform/payroll/codes.h"

namespace folha {

bool IsVacation(const AveragesRequest& request) {
  return request.type == tipo_calculo::kFerias || request.type == tipo_calculo::kFeriasColetivas;
}

bool IsTermination(const AveragesRequest& request) {
  return request.type == tipo_calculo::kRescisao || request.type == tipo_calculo::kRescisaoComplementar;
}

StoredPayment::StoredPayment(const AveragesRequest& request, bool teacher)
    : key_{{"Empresa", request.company},
           {"Contrato", request.contract},
           {"Periodo", request.period},
           {"Inicio", request.start},
           {"Fim", request.end},
           {"Pagamento", request.payment},
           {"Complementar", request.complement},
           {"HorasFerias", proced::kMediaHorasFerias},
           {"ValorFerias", proced::kMediaValorFerias},
           {"TipoRecibo", tipo_recibo::kRescisao},
           {"ReciboPrincipal", kMainReceipt}},
      teacher_(teacher),
      quotation_(request.quotation) {
  if (IsVacation(request)) {
    Read(average_sql::kVacationEvents, "FERIASEVENTO", "CALCULOPROF");
  } else if (IsTermination(request)) {
    ReadTermination(request.simulated);
  } else {
    Read(average_sql::kPayrollEvents, "CALCULOEVENTO", "CALCULOPROF");
  }
  // The zero date makes Compute ask once for the options of an event without a period, and tells
  // the averaging that no acquisition period applies. It can only be added after all the reading,
  // or it would stand beside real periods.
  for (auto& [event, periods] : events_) {
    if (periods.empty()) periods.insert(Date());
  }
}

bool StoredPayment::Read(std::string_view sql, std::string_view table, std::string_view teacherTable,
                         std::string_view conditions) {
  // Rows of the same event and class type add up, as when an event pays more than one period.
  const auto add = [this](const TnClientDataSet& row) {
    MonthlyPay& pay = pay_[{row["CodigoEvento"].AsInteger(), row["TipoAula"].AsInteger()}];
    pay.minutes += row["ReferEvento"].AsFloat();
    pay.value += row["ValorEvento"].AsFloat() / quotation_;
  };

  const Cursor events = ExecutarSQL(Format(sql, {table, "0", conditions}), key_);
  // Only some statements return this column; where it is missing, the event is still entered, with
  // no period yet.
  const TField* period = events->FindField("DataInicial");
  for (const auto& row : *events) {
    add(row);
    auto& periods = events_[row["CodigoEvento"].AsInteger()];
    if (period) periods.insert(period->AsDate());
  }
  // The second pass splits a teacher's pay by class type. It adds to `pay_` alone: the events and
  // the totals under class type 0 come from the first pass.
  if (teacher_ && !events->IsEmpty()) {
    const Cursor byClass = ExecutarSQL(Format(sql, {teacherTable, "C.CODIGOPROFTIPOAULA", conditions}), key_);
    for (const auto& row : *byClass) add(row);
  }
  return !events->IsEmpty();
}

void StoredPayment::ReadTermination(bool simulated) {
  using namespace average_sql;
  // The first table with rows settles which termination is told of. Each Read leaves the maps
  // untouched when it finds nothing, so the next attempt starts clean.
  if (simulated && Read(kTerminationEvents, "RESCISAOEVENTOSIMUL", "CALCULOPROFSIMUL", kOfThisSimulation)) {
    return ReadTerminationPeriods("SIMUL", kOfThisSimulation);
  }
  // A reintegration undoes the vacation receipts of the termination, so its periods are no longer known.
  if (simulated && Read(kTerminationEvents, "RESCISAOEVENTOREINT", "CALCULOPROFREINT")) return;
  if (Read(kTerminationEvents, "RESCISAOEVENTO", "CALCULOPROF")) ReadTerminationPeriods("", "");
}

void StoredPayment::ReadTerminationPeriods(std::string_view suffix, std::string_view conditions) {
  const Cursor rows = ExecutarSQL(Format(average_sql::kTerminationPeriods, {suffix, conditions}), key_);
  for (const auto& row : *rows) {
    const auto event = events_.find(row["CodigoEvento"].AsInteger());
    // Periods are attached only to events that Read has already entered, so this must run after
    // it; looking up with `[]` would invent events that the termination didn't pay.
    if (event != events_.end()) event->second.insert(row["DataInicial"].AsDate());
  }
}

MonthlyPay StoredPayment::PayOf(int event, int classType) const {
  const auto found = pay_.find({event, classType});
  return found == pay_.end() ? MonthlyPay{} : found->second;
}

}  // namespace folha
