#pragma once

#include <vector>

#include "platform/data/sql.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// What a collective agreement added to one event, in one month or in all, as stored.
struct Difference {
  TEventoUtilizado event;
  Date competence;  ///< The zero date in a total.
  int instrument = 0;
};

/// The differences of pay that the terminations owe under collective agreements. A summary has none.
class Differences {
 public:
  explicit Differences(Context& context);

  /// One for each event, over all months.
  std::vector<Difference> TotalsOf(const Termination& termination) { return Read(termination, true); }

  /// Lists them month by month on a page of their own, and then the events that only have a total.
  void ImprimirDetalhamentoDiferenca(const Termination& termination);

 private:
  void CarregarDissidio();
  std::vector<Difference> Read(const Termination& termination, bool totalled);
  void PrintLine(const Difference& difference);

  Context& context_;
  Cursor rows_;
};

}  // namespace folha::statement
