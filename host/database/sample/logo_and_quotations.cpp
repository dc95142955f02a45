/*
 * Stores the first company's logo and a daily dollar quotation for 2024 and 2025.
 */
#include <cstdint>

#include "host/database/sample/topics.h"
#include "platform/data/sql.h"

namespace folha::host::sample {
namespace {

constexpr std::uint8_t kLogo[] = {
#include "logo_bytes.inc"
};

}  // namespace

// The second company has none, which a payslip that asks for it remarks on.
void AddLogo() {
  // An update, so the row of company 1 must already exist; without it nothing would be stored.
  ExecutarSQLDireto("UPDATE EMPRESA SET LOGOTIPOEMPRESA = :pLogotipo WHERE CODIGOEMPRESA = 1",
                    Values{Value::Blob({reinterpret_cast<const char*>(kLogo), sizeof kLogo})});
}

void AddQuotations() {
  constexpr int kDollar = 1;
  constexpr int kLowestCents = 530;
  constexpr int kSpreadCents = 20;

  Rows quotations;
  for (Date day(2024, 1, 1); day.Year() <= 2025; ++day) {
    // Pick stays below its bound, so the cents run from 530 to 549 and the quotations from 5.30 to
    // 5.49. Weekends get one too.
    quotations.push_back({kDollar, day, (kLowestCents + Pick(day.Serial(), kDollar, kSpreadCents)) / 100.0});
  }
  InsertRows("MOEDA", "CODIGOMOEDA, DESCRMOEDA", {{kDollar, "Dólar"}});
  InsertRows("COTACAO", "CODIGOMOEDA, DATACOTACAO, VALORCOTACAO", quotations);
}

}  // namespace folha::host::sample
