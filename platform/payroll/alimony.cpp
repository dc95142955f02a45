/*
 * Adds up, in one query, the percentages of pay and of FGTS that a contract's court orders take on
 * a date.
 */
#include "platform/payroll/alimony.h"

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"

namespace folha {
namespace {

// The payment type limits only the share of pay; PERCFGTS is summed over orders of every type.
constexpr std::string_view kPercentagesSql = R"(
    SELECT SUM(CASE WHEN TIPOPGTO = :pTipo THEN PERCVALOR ELSE 0 END) AS PERCPENSAO, SUM(PERCFGTS) AS PERCFGTS
      FROM PENSAOJUD
     WHERE CODIGOEMPRESA = :pCodigoEmpresa
       AND CODIGOFUNCCONTR = :pCodigoFuncContr
       AND DATAINICIAL <= :pData
       AND (DATAFINAL IS NULL OR DATAFINAL >= :pData))";

}  // namespace

AlimonyPercentages PegarPensaoJudicialPercentual(int company, int contract, Date date) {
  // The values follow the first appearance of the names, so pData, used twice, is given once.
  const Cursor sums = ExecutarSQL(kPercentagesSql, {tipo_pgto_pensao::kPercentual, company, contract, date});
  // Sums without a GROUP BY return a row even when no order matches, with nulls in it.
  return {.ofPay = (*sums)["PercPensao"].AsFloat(), .ofFgts = (*sums)["PercFgts"].AsFloat()};
}

}  // namespace folha
