#pragma once

#include <string_view>

#include "platform/core/date.h"

namespace folha {

/// The levels of a right (`USUARIODIREITO.NIVEL`).
namespace nivel_direito {
inline constexpr int kNegado = 1;
inline constexpr int kConcedido = 56;
}  // namespace nivel_direito

/// The current user's level for a right; 0 when none has been set.
int PegarDireito(std::string_view right);
/// Throws when the company's data of that date are locked against the current user.
void ValidarAcaoUsuarioPyl(int company, Date date);
/// Throws when there is no such company, or when the competence or the payment date is locked.
void BuscarValidarEmpresaParaCalculo(int company, Date competence, Date paymentDate);

}  // namespace folha
