/*
 * Searches for the cause with a validity that excludes the date, so that a row found is the
 * failure and an unknown cause passes.
 */
#include "platform/payroll/termination_cause.h"

#include "platform/data/sql.h"

namespace folha {
namespace {

// A null limit compares as unknown, which leaves that side open.
constexpr std::string_view kOutsideValidity = R"(
  CODIGOCAUSA = :CodigoCausa AND (INICIOVIGENCIAESOCIAL > :Data OR FIMVIGENCIAESOCIAL < :Data))";

}  // namespace

void TnPylUtilRescisaoESocialMotivo::VerificarVigenciaMotivoESocial() const {
  if (PegarTemRegistro("CAUSADEMISSAO", kOutsideValidity, {cause, date})) {
    throw Exception(
        Format("O motivo eSocial da causa de demissão %d não está vigente em %s.", {cause, date}));
  }
}

}  // namespace folha
