#include "host/database/sample/topics.h"
#include "platform/core/number.h"
#include "platform/data/sql.h"

namespace folha::host::sample {

// The commerce agreement brings commissions up to date by an index that rises 0.4 percent a month.
void AddAveragesIndex() {
  constexpr int kIndex = 10;
  constexpr double kMonthlyRise = 1.004;

  InsertRows("MOEDA", "CODIGOMOEDA, DESCRMOEDA", {{kIndex, "Índice CCT"}});
  Rows quotations;
  double quotation = 100;
  for (Date month = FirstMonth(); month.Year() <= LastMonth().Year(); month = month.AddMonths(1)) {
    quotations.push_back({kIndex, month, quotation});
    quotation = RoundValor(quotation * kMonthlyRise, 4);
  }
  InsertRows("COTACAO", "CODIGOMOEDA, DATACOTACAO, VALORCOTACAO", quotations);
  ExecutarSQLDireto("UPDATE SINDCONVENCAO SET CODIGOMOEDAMEDIA = :Moeda WHERE CODIGOSIND = :Sindicato",
                    {kIndex, kCommerceUnion});
}

}  // namespace folha::host::sample
