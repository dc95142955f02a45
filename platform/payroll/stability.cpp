#include "platform/payroll/stability.h"

#include "platform/data/sql.h"

namespace folha {

void ValidarFuncionarioPossuiEstabilidade(int company, int contract, Date start, Date end, Date ownStart) {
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

std::string TnEstabilEmpresa::PegarFiltro(std::string_view filter) const {
  const std::string own = Format("(CODIGOEMPRESA IS NULL OR CODIGOEMPRESA = %d)", {company});
  return IsBlank(filter) ? own : Format("(%s) AND %s", {filter, own});
}

}  // namespace folha
