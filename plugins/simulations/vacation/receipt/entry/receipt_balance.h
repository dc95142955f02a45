#pragma once

#include "plugins/simulations/vacation/receipt/storage/acquisition_period.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// Sets the receipt being posted against its acquisition period: checks its days and its start, updates the
/// balance and the days paid double, and decides whether the period is settled.
Settlement SettleAgainstPeriod(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
