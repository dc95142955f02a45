/*
 * Describes the table of events typed for a termination and checks a record in two stages.
 * ValidarDado tests the event against its lookup and the amounts by their sign; BeforeUpdateRecord
 * then asks the database, before an insert, whether the termination already holds that event.
 */
#include "host/modules/termination_events_module.h"

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"

namespace folha::host {
namespace {

// The parameters are filled by position from the key in BeforeUpdateRecord, so both lists must
// keep the same order.
constexpr std::string_view kSameEvent = R"(
  CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr
  AND COMPLEMENTAR = :Complementar AND CODIGOEVENTO = :CodigoEvento)";

TableDef TypedEvents() {
  using enum ValueType;
  return {.table = "RescisaoMovim",
          .caption = "Movimento da Rescisão",
          .fields = {
              {"CodigoEmpresa", Integer, true, "Empresa"},
              {"CodigoFuncContr", Integer, true, "Contrato"},
              {"Complementar", Integer, true, "Complementar"},
              {"CodigoEvento", Integer, true, "Evento", {}, {"Evento", "CodigoEvento"}},
              {"ReferEvento", Real, false, "Referência"},
              {"ValorEvento", Real, false, "Valor"},
              {"OrigemDado", Integer, true, "Origem do Dado", origem_dado::kDigitado},
          }};
}

}  // namespace

TnPylDMRescisaoMovim::TnPylDMRescisaoMovim() : TnDMClientDataSet(TypedEvents()) {}

void TnPylDMRescisaoMovim::ValidarDado() {
  const TField& event = DataSet().FieldByName("CodigoEvento");
  if (EdFindValueDataSetLookup("CodigoEvento", "CodigoEvento").IsNull()) {
    throw EnField(event, Format("Evento %d não cadastrado!", {event.GetValue()}));
  }
  // The codes of totals begin at kPrimeiroTotal, which is itself refused.
  if (event.AsInteger() >= evento::kPrimeiroTotal) {
    throw EnField(event, Format("O evento %d é um total e não pode ser digitado!", {event.GetValue()}));
  }
  for (const char* name : {"ReferEvento", "ValorEvento"}) {
    const TField& amount = DataSet().FieldByName(name);
    // Zero passes, and neither amount is a required field.
    if (amount.AsFloat() < 0) {
      throw EnField(amount,
                    Format("%s do evento %d menor que zero!", {amount.DisplayLabel(), event.GetValue()}));
    }
  }
}

// The table's key would refuse it too, but in the database's words.
void TnPylDMRescisaoMovim::BeforeUpdateRecord(const RowUpdate& row) {
  const Values key{row["CodigoEmpresa"], row["CodigoFuncContr"], row["Complementar"], row["CodigoEvento"]};
  // Only an insert is tested: on an update of other fields the query would find the record itself
  // and refuse the change.
  if (row.Kind() == UpdateKind::Insert && PegarTemRegistro("RESCISAOMOVIM", kSameEvent, key)) {
    throw EDatabaseError(Format("O evento %d já foi digitado para esta rescisão!", {row["CodigoEvento"]}));
  }
}

}  // namespace folha::host
