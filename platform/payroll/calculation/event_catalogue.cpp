/*
 * Reads the whole event table once, on construction, and afterwards answers lookups by code from
 * memory.
 */
#include "platform/payroll/calculation/event_catalogue.h"

#include "platform/data/sql.h"

namespace folha::calculation {

// Events stored after construction are not seen by this catalogue.
EventCatalogue::EventCatalogue() {
  const Cursor events = ExecutarSQL(R"(
      SELECT CODIGOEVENTO, TIPOEVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, VALORCALCULO, TRIBUTACAO
        FROM EVENTO)");
  for (const auto& row : *events) {
    const int code = row["CODIGOEVENTO"].AsInteger();
    events_[code] = {.code = code,
                     .type = row["TIPOEVENTO"].AsInteger(),
                     .structure = row["CODIGOESTRUT"].AsString(),
                     .procedure = row["CODIGOPROCED"].AsInteger(),
                     .referenceKind = row["REFEREVENTO"].AsInteger(),
                     .rate = row["VALORCALCULO"].AsFloat(),
                     .taxation = row["TRIBUTACAO"].AsInteger()};
  }
}

// The reference points into the map and lasts as long as the catalogue does. An unknown code
// throws instead of yielding an empty event, whose zero type and taxation could be mistaken for
// real ones.
const EventKind& EventCatalogue::operator[](int code) const {
  const auto found = events_.find(code);
  if (found == events_.end()) throw Exception(Format("O evento %d não está cadastrado.", {code}));
  return found->second;
}

}  // namespace folha::calculation
