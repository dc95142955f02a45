#pragma once

#include "plugins/simulations/vacation/receipt/entry/union_rules.h"

namespace folha::vacation {

/// The job stability that the union grants from the day on which an employee is `back` from one vacation.
class VacationStability {
 public:
  explicit VacationStability(const ReceiptKey& key);

  /// Records it, unless there are no days or a stability starts on that day already. Throws when another
  /// overlaps it.
  void InserirEstabilidade(Date back, int days) const;
  /// Records it, moves its end, or removes it when no days are left.
  void AtualizarEstabilidade(Date back, int days) const;
  void ExcluirEstabilidade(Date back) const;

 private:
  ReceiptKey key_;
  StabilityRule rule_;
};

}  // namespace folha::vacation
