/*
 * Looks up event and income-tax settings, and orders the events so that each comes after those its
 * average is based on.
 */
#include "platform/payroll/event_lookups.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/data/sql.h"

namespace folha {

bool EhEventoInativo(int company, int event) {
  return PegarValorCampo("EVENTOEMP", "INATIVO", "CODIGOEMPRESA = :Company AND CODIGOEVENTO = :Event",
                         {company, event})
      .AsBoolean();
}

// The subquery picks the latest table begun by that day; before the first, MAX is null and no row
// matches.
Value PegarCampoTabelaIRRF(std::string_view column, Date date) {
  return PegarValorCampo("TABELAIRRF", column,
                         "DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM TABELAIRRF WHERE DATAINICIAL <= :Day)",
                         {date});
}

std::vector<int> TnOrdenarEventos::Processar() {
  const Cursor rows = ExecutarSQL(R"(
      SELECT E.CODIGOEVENTO, M.CODIGOEVENTOBASE
        FROM EVENTO E
        LEFT JOIN EVENTOMEDIA M ON M.CODIGOEVENTO = E.CODIGOEVENTO)");
  std::map<int, std::set<int>> waiting;
  for (const auto& row : *rows) {
    // Creating the entry before the null test keeps events without a base in the ordering.
    auto& averaged = waiting[row["CodigoEvento"].AsInteger()];
    if (!row["CodigoEventoBase"].IsNull()) averaged.insert(row["CodigoEventoBase"].AsInteger());
  }

  std::vector<int> order;
  while (!waiting.empty()) {
    // An event is ready once none of its bases is waiting, and the lowest code goes first. If 1 is
    // based on 3, then 1, 2 and 3 come out as 2, 3, 1.
    const auto ready = std::ranges::find_if(waiting, [&](const auto& event) {
      return std::ranges::none_of(event.second, [&](int base) { return waiting.contains(base); });
    });
    // With nothing ready, the loop could never end; an event based on itself ends up here too.
    if (ready == waiting.end()) {
      throw Exception(
          Format("As médias do evento %d têm uma dependência circular.", {waiting.begin()->first}));
    }
    order.push_back(ready->first);
    waiting.erase(ready);
  }
  return order;
}

}  // namespace folha
