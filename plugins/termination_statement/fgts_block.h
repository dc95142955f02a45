#pragma once

#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/employee_totals.h"

namespace folha::statement {

/// Adds the FGTS deposits and fine to the totals of a simulated termination, so that the employer sees its
/// whole cost. Prints nothing unless informative events were asked for and the simulation has some.
void ImprimirBlocoFGTS(Context& context, const Termination& termination, GrossAndNet totals);

}  // namespace folha::statement
