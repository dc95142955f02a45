#pragma once

#include "platform/payroll/vacation/vacation_rules.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// What an acquisition period has earned by the start of a vacation, and what it has given already.
struct PeriodFigures {
  int twelfths = 0;  ///< Days served, for a contract that is proportional by day.
  double daysOfRight = 0;
  int totalDaysOfRight = 0;  ///< What the whole period is worth.
  double daysTaken = 0;
  double daysSold = 0;
  double balance = 0;
  LeaveDays leaves;
};

/// Keeps the figures of the current receipt's acquisition period, and shows them on the record form.
class PeriodInformation {
 public:
  explicit PeriodInformation(TnPylDMReciboFerias& module) : module_(module) {}

  const PeriodFigures& Figures() const { return figures_; }
  /// The employee's union at the vacation's start; 0 for none.
  int Union() const { return union_; }

  /// Reads the figures afresh, and applies the enabling rules that follow from the record.
  void CarregarInformacoesPeriodo();
  void CarregarSalarioContratual();
  /// Reads and shows the period's situation, and whether the receipt comes from a schedule.
  void CarregarSituacaoPeriodo();
  /// Keeps and shows the period's situation: a `sit_periodo`.
  void DefinirSituacaoPeriodo(const Value& situation);
  int PegarSituacaoPeriodo() const { return situation_; }
  /// The days still due once the receipt being posted is counted.
  void SetBalance(double days);

 private:
  void LoadCounters(const ReceiptKey& key);
  void LoadDaysOfRight(const ReceiptKey& key);
  void ProposeStability(const ReceiptKey& key);
  void CarregarCalculadoConforme();

  TnPylDMReciboFerias& module_;
  PeriodFigures figures_;
  int union_ = 0;
  int situation_ = 0;
};

}  // namespace folha::vacation
