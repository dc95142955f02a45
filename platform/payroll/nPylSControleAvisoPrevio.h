#pragma once

#include "platform/data/sql.h"

namespace folha {

/// `SINDAVISO.TIPOAVISO`: the notice that an employer pays to the employee it dismisses, or the one that it
/// deducts from an employee who resigns without working it.
enum class NoticeKind { Indenizado = 1, Reavido = 2 };

/// The days of prior notice that a union's table grants for some years of service. Where no table says, the
/// law does: thirty days, and three more for each year, up to ninety. Whatever the tables say, an employer's
/// notice is never shorter than the law's for those years; a longer one that a union grants stands.
class TnControleAvisoPrevio {
 public:
  /// A union without days of this kind follows the general table.
  int PegarDiasAvisoPrevioIndenizado(int labourUnion, int years);
  /// Only the union's own rows count.
  int PegarDiasAvisoPrevioReavido(int labourUnion, int years);

  /// One of the two above, by kind.
  int PegarDiasAvisoPrevio(NoticeKind kind, int labourUnion, int years);

 private:
  int DaysInTable(NoticeKind kind, int labourUnion, int years);

  Cursor table_;
};

}  // namespace folha
