#pragma once

#include "platform/data/json.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// What the web form of the receipt evaluates and asks for.

namespace folha::vacation {

class TnPylDMReciboFerias;

/// Gives the fields their expressions; only in cloud mode.
void ConfigurarExpressoes(TnPylDMReciboFerias& module);

JsonObject CloudFinalDate(const ReceiptKey& key, double days, double soldDays);
Value CloudDaysDue(const ReceiptKey& key, Date leavesUntil);
JsonObject CloudPendingSchedule(const JsonObject& period);

}  // namespace folha::vacation
