#pragma once

#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// Keeps the application's other open screens in step with the receipts. The cloud has no such screens.

namespace folha::vacation {

/// Points the work area's events at the receipt's employee.
void AtualizarEventosAreaTrabalho(const ReceiptFields& receipt);
/// The screens of what storing a receipt writes: leaves, periods, stabilities and schedules.
void AtualizarCadastrosRelacionados(const ReceiptFields& receipt);
/// The screens of what calculating a receipt writes: its events and its pay advances.
void RefreshEventScreens();
/// The screens of a monthly payroll's events, and those of the employee's financial record.
void RefreshPayrollScreens();
void RefreshFinancialRecordScreens();

// The events that the receipt's own form shows as its first detail, if it does.
void ReloadEventTotals(FormModule& receipts);
void AllowDeletingEvents(FormModule& receipts, bool allowed);

}  // namespace folha::vacation
