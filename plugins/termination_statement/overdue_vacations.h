#pragma once

#include <string>
#include <vector>

#include "platform/data/sql.h"
#include "plugins/termination_statement/context.h"

namespace folha::statement {

/// An event of a receipt by which a termination pays an overdue vacation.
struct OverdueEvent {
  TEventoUtilizado event;
  std::string period;  ///< Words its acquisition period; empty when that had not ended.
};

/// The overdue vacations of the terminations, for field 66 of the form.
class OverdueVacations {
 public:
  explicit OverdueVacations(const Context& context) : context_(context) {}

  /// By acquisition period and event.
  std::vector<OverdueEvent> CarregarFeriasVencidas(const Termination& termination);

 private:
  void Open(const Termination& termination);

  const Context& context_;
  Cursor events_;
  Cursor periods_;
};

/// What the receipts pay under one event.
double SomarFeriasVencidasEvento(const std::vector<OverdueEvent>& overdue, int event);

}  // namespace folha::statement
