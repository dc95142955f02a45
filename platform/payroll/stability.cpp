/*
 * Rejects a stability whose dates clash with a stored one, and restricts conditions over the kinds
 * of stability to a company.
 */
#include "platform/payroll/stability.h"

#include "platform/data/sql.h"

namespace folha {

void ValidarFuncionarioPossuiEstabilidade(int company, int contract, Date start, Date end, Date ownStart) {
  // Ranges that share a single day already overlap: 1 to 10 clashes with 10 to 20. The order makes
  // the message name the earliest clash.
  const Cursor other = ExecutarSQL(R"(
      SELECT DATAINICIAL, DATAFINAL FROM FUNCESTABIL
       WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract
         AND DATAFINAL >= :FirstDay AND DATAINICIAL <= :LastDay AND DATAINICIAL <> :OwnStart
       ORDER BY DATAINICIAL)",
                                   {company, contract, start, end, ownStart});
  if (!other->IsEmpty()) {
    throw Exception(Format("Funcionário já possui estabilidade de %s a %s.",
                           {(*other)["DataInicial"], (*other)["DataFinal"]}));
  }
}

SqlFragment TnEstabilEmpresa::PegarFiltro(const SqlFragment& filter) const {
  const SqlFragment own("(CODIGOEMPRESA IS NULL OR CODIGOEMPRESA = ?)", {company});
  // The parentheses keep an OR inside the caller's condition from escaping the AND.
  return IsBlank(filter.Text()) ? own : "(" + filter + ") AND " + own;
}

}  // namespace folha
