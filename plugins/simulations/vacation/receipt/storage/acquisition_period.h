#pragma once

#include "platform/data/row_update.h"
#include "platform/payroll/vacation/vacation_rules.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// What storing or deleting a main receipt does to its acquisition period.

namespace folha::vacation {

/// Whether a receipt uses its period up. A settled period keeps the leaves that it was judged by.
struct Settlement {
  bool settled = false;
  LeaveDays leaves;
};

/// The stored last day of the receipt's acquisition period; zero when the period has no row.
Date PeriodEnd(const ReceiptKey& key);

/// Stores the period's situation, the days that its receipts have given, and its payment limit date, once
/// a receipt of it has been stored (`kind`) or deleted.
void UpdatePeriod(const ReceiptKey& key, UpdateKind kind, const Settlement& settlement);

/// Gives a period that a vacation cut short its full year back, when the receipt of those `days` (taken and
/// sold) is about to be deleted and no other remains. The periods that followed the early end go too.
void RestorePeriodEnd(const ReceiptKey& key, double days);

/// Puts off the ends of the contract's periods again by the suspensions that fall in them.
void CorrectPeriodsForSuspensions(const ReceiptKey& key);

}  // namespace folha::vacation
