#pragma once

#include "platform/payroll/calculation/pay_sheet.h"
#include "platform/payroll/calculation/tax_tables.h"

// A month's pay, a vacation, the 13th salary and a profit share are each taxed on their own. Every function
// adds nothing when the sheet has no such pay.

namespace folha::calculation {

/// INSS, alimony and IRRF on the month's pay. The month's vacation days count for the INSS bracket, and
/// what their receipt withheld is set off.
void WithholdOnMonth(PaySheet& sheet, const TaxTables& tables);
void WithholdOnVacation(PaySheet& sheet, const TaxTables& tables);
void WithholdOn13thSalary(PaySheet& sheet, const TaxTables& tables);
void WithholdOnProfitShare(PaySheet& sheet, const TaxTables& tables);

/// The employer's deposits, which are shown but not deducted.
void DepositFgts(PaySheet& sheet);
void DepositFgtsOn13thSalary(PaySheet& sheet);
/// The fine of a dismissal without cause, on the account's balance and the sheet's own deposits, at its
/// event's rate; `share` of that rate for a mutual agreement.
void AddFgtsFine(PaySheet& sheet, double balance, double share);

}  // namespace folha::calculation
