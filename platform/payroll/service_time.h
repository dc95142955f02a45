#pragma once

#include "platform/core/date.h"

namespace folha {

/// The days from the admission to `end`, both included, less the days of unpaid leave and suspension, during
/// which a contract earns no length of service. 0 without an admission, or before it.
int CalcularTempoServicoEmDias(int company, int contract, Date admission, Date end);

}  // namespace folha
