/*
 * Checks what the current user may do in payroll: the level of a named right, and whether a
 * company's data are locked up to a date. BuscarValidarEmpresaParaCalculo combines the existence
 * of the company with the lock on both dates, and failures are thrown as messages for the user.
 */
#include "platform/payroll/user_rights.h"

#include "platform/data/connection_module.h"
#include "platform/data/sql.h"

namespace folha {

int PegarDireito(std::string_view right) {
  return PegarValorCampo("USUARIODIREITO", "NIVEL", "CODIGOUSUARIO = :UserCode AND NOMEDIREITO = :Name",
                         {SharedConnection().CodigoUsuario(), right})
      .AsInteger();
}

void ValidarAcaoUsuarioPyl(int company, Date date) {
  const Value lockedUpTo = PegarValorCampo("USUARIOBLOQUEIO", "DATALIMITE",
                                           "CODIGOUSUARIO = :UserCode AND CODIGOEMPRESA = :Company",
                                           {SharedConnection().CodigoUsuario(), company});
  // The limit date itself is locked; without a record nothing is.
  if (!lockedUpTo.IsNull() && date <= lockedUpTo.AsDate()) {
    throw Exception(Format("Os dados da empresa %d estão bloqueados até %s.", {company, lockedUpTo}));
  }
}

void BuscarValidarEmpresaParaCalculo(int company, Date competence, Date paymentDate) {
  if (!PegarTemRegistro("EMPRESA", "CODIGOEMPRESA = :Company", {company})) {
    throw Exception(Format("Empresa %d não encontrada.", {company}));
  }
  ValidarAcaoUsuarioPyl(company, competence);
  // A zero payment date means none was given.
  if (!paymentDate.IsZero()) ValidarAcaoUsuarioPyl(company, paymentDate);
}

}  // namespace folha
