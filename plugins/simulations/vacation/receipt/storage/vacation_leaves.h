#pragma once

#include "platform/data/row_update.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// The rows of AFASTAMENTO that stand for a main receipt: its days taken, and its premium days after them.

namespace folha::vacation {

/// Writes the leaves of the receipt as it is being stored.
void InsertLeaves(const RowUpdate& receipt);
/// Deletes those of the receipt as it was stored before.
void DeleteFormerLeaves(const RowUpdate& receipt);
/// Deletes the paid leave that filled a collective vacation up.
void DeletePaidLeave(const RowUpdate& receipt);

/// Whether the named statement finds a leave on those days, other than the receipt's own premium days.
bool HasOtherLeave(std::string_view statement, const ReceiptFields& receipt, DateRange days);

}  // namespace folha::vacation
