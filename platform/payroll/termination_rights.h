#pragma once

#include <optional>

#include "platform/payroll/nPylSControleAvisoPrevio.h"

// What each cause of termination gives the employee and takes from them: the one rule that the calculation,
// the termination record and the simulation's form follow.

namespace folha {

/// The motives of termination that eSocial lists (its table 19, `CAUSADEMISSAO.MOTIVOESOCIAL`) and that
/// change what a termination pays.
namespace motivo_esocial {
inline constexpr int kJustaCausa = 1;
inline constexpr int kSemJustaCausa = 2;
inline constexpr int kAntecipadaPeloEmpregador = 3;  ///< A fixed term ended early by the employer.
inline constexpr int kAntecipadaPeloEmpregado = 4;   ///< The same, by the employee.
inline constexpr int kCulpaReciproca = 5;
inline constexpr int kTerminoDoContratoATermo = 6;
inline constexpr int kPedidoDeDemissao = 7;
inline constexpr int kFalecimentoDoEmpregado = 10;
inline constexpr int kRescisaoIndireta = 17;
inline constexpr int kAcordo = 33;
}  // namespace motivo_esocial

/// What a termination pays by its cause.
struct TerminationRights {
  /// Whose prior notice the cause calls for: the employer's, paid when it is not worked and counted as
  /// service; the employee's, deducted when it is not worked; or none.
  std::optional<NoticeKind> notice;
  double noticeShare = 1;        ///< Of the notice that the employer pays.
  double proportionalShare = 1;  ///< Of the proportional 13th salary and vacation, with its third.
  double fgtsFineShare = 0;      ///< Of the fine of 40% on the FGTS balance.

  bool operator==(const TerminationRights&) const = default;
};

/// The rights of a cause by its eSocial motive, or by its initiative (`iniciativa`) when the motive is
/// unset (0) or changes nothing of what is paid.
TerminationRights RightsOf(int motive, int initiative);
/// The same for a cause's code; an unknown cause counts as a dismissal without cause.
TerminationRights RightsOfCause(int cause);

}  // namespace folha
