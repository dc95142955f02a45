#pragma once

#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/employee_totals.h"

namespace folha::statement {

/// Adds the FGTS deposits and fine to the totals of a simulated termination, so that the employer sees its
/// whole cost. Prints nothing unless informative events were asked for and the simulation has some.
class FgtsBlock {
 public:
  /// Reads the FGTS events of every simulation of the run at once.
  explicit FgtsBlock(Context& context);

  void ImprimirBlocoFGTS(const Termination& termination, GrossAndNet totals);

 private:
  void CarregarFGTSRescSimul();

  Context& context_;
  Cursor events_;  ///< None when the run lists no FGTS block.
};

}  // namespace folha::statement
