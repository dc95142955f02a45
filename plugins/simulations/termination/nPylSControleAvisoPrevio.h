#pragma once

#include "platform/data/sql.h"

namespace folha::simulations {

/// The days of prior notice that a union's table grants for some years of service. Where no table says, the
/// law does: thirty days, and three more for each year.
class TnControleAvisoPrevio {
 public:
  /// A union without days of this kind follows the general table.
  int PegarDiasAvisoPrevioIndenizado(int labourUnion, int years);
  /// Only the union's own rows count.
  int PegarDiasAvisoPrevioReavido(int labourUnion, int years);

 private:
  /// `SINDAVISO.TIPOAVISO`.
  enum class NoticeKind { Indenizado = 1, Reavido = 2 };

  int Days(NoticeKind kind, int labourUnion, int years);
  int DaysInTable(NoticeKind kind, int labourUnion, int years);

  Cursor table_;
};

}  // namespace folha::simulations
