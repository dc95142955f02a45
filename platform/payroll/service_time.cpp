/*
 * Counts the days of the contract as a plain calendar span, then takes away the part of each
 * unpaid leave or suspension that falls by the end date.
 */
#include "platform/payroll/service_time.h"

#include <algorithm>

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"

namespace folha {
namespace {

constexpr std::string_view kUnpaidLeavesSql = R"(
  SELECT A.DATAAFAST, A.DATATERMINO
    FROM AFASTAMENTO A
    JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT
   WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr AND A.DATAAFAST <= :Fim
     AND CAST(S.TIPOSIT AS INTEGER) IN (:SemRemuneracao, :Suspensao))";

}  // namespace

int CalcularTempoServicoEmDias(int company, int contract, Date admission, Date end) {
  if (admission.IsZero()) return 0;

  int days = end - admission + 1;
  const Cursor leaves =
      ExecutarSQL(kUnpaidLeavesSql,
                  {company, contract, end, tipo_situacao::kLicencaSemRemuneracao, tipo_situacao::kSuspensao});
  for (const auto& leave : *leaves) {
    // A leave without an end date runs to `end`, and one that ends later is cut there.
    const Date last = leave["DataTermino"].IsNull() ? end : std::min(end, leave["DataTermino"].AsDate());
    // Both ends count: the 10th to the 12th takes 12 - 10 + 1 = 3 days.
    days -= last - leave["DataAfast"].AsDate() + 1;
  }
  return std::max(days, 0);
}

}  // namespace folha
