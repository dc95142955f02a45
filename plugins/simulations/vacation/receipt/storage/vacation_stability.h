#pragma once

#include "plugins/simulations/vacation/receipt/entry/union_rules.h"

namespace folha::vacation {

/// A stability runs for some `days` from the day on which the employee is `back`.
struct StabilityTerm {
  Date back;
  int days = 0;
};

/// The job stability that the union grants after one vacation.
class VacationStability {
 public:
  explicit VacationStability(const ReceiptKey& key);

  /// Records that of a new receipt. False, and nothing is recorded, when the employee's history or the
  /// database refuses it.
  bool Grant(StabilityTerm term) const;
  /// Follows an edited receipt. Throws when the history refuses the new term.
  void Change(StabilityTerm former, StabilityTerm term) const;
  void ExcluirEstabilidade(Date back) const;

 private:
  /// Records it, unless there are no days or a stability starts on that day already.
  void InserirEstabilidade(Date back, int days) const;
  /// Records it, moves its end, or removes it when no days are left.
  void AtualizarEstabilidade(Date back, int days) const;

  ReceiptKey key_;
  StabilityRule rule_;
};

}  // namespace folha::vacation
