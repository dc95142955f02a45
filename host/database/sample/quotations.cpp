/*
 * Gives the dollar one quotation for each day of 2024 and 2025, weekends included, between 5.30
 * and 5.49; Pick draws it from the day's serial, so it is repeatable.
 */
#include "host/database/sample/topics.h"

namespace folha::host::sample {

void AddQuotations() {
  constexpr int kDollar = 1;
  constexpr int kLowestCents = 530;
  constexpr int kSpreadCents = 20;

  Rows quotations;
  for (Date day(2024, 1, 1); day.Year() <= 2025; ++day) {
    quotations.push_back({kDollar, day, (kLowestCents + Pick(day.Serial(), kDollar, kSpreadCents)) / 100.0});
  }
  InsertRows("MOEDA", "CODIGOMOEDA, DESCRMOEDA", {{kDollar, "Dólar"}});
  InsertRows("COTACAO", "CODIGOMOEDA, DATACOTACAO, VALORCOTACAO", quotations);
}

}  // namespace folha::host::sample
