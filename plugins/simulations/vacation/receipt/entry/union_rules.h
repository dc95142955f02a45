#pragma once

#include <optional>

#include "platform/payroll/vacation/vacation_rules.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// What the employee's union has agreed about vacations, as it stands on a vacation's first day.

namespace folha::vacation {

/// The union's code; 0 for none.
int PegarSindicatoRecibo(const ReceiptKey& key);

/// "1" when the 13th-salary advance is paid with the vacation; null when the union has no convention.
Value PegarAdto13FeriasSindicato(const ReceiptKey& key);

/// The days for which an employee who is back from vacation cannot be dismissed.
struct StabilityRule {
  int days = 0;
  int kind = 0;
  int reason = 0;
};

std::optional<StabilityRule> CarregarEstabilidadeSindicato(const ReceiptKey& key);

/// How the union's convention and the kind of contract have twelfths counted.
struct TwelfthsRule {
  int counting = contagem_avos::kPeriodoAquisitivo;
  int daysPerTwelfth = ServedPeriod().daysPerTwelfth;
  bool proportionalByDay = false;

  /// The twelfths, or the days when proportional, that the period has earned by the vacation's start.
  int Count(const ReceiptKey& key, int militaryServiceDays) const;
  /// The days of right that such a count is worth.
  double DaysOfRight(const VacationRight& right, int count) const;
};

/// The convention's rule. The legal rule, a twelfth for each month of 15 days served, where the employee has
/// no union, the union no convention in force at the vacation's start, or the contract no kind.
TwelfthsRule LoadTwelfthsRule(const ReceiptKey& key, int labourUnion);

}  // namespace folha::vacation
