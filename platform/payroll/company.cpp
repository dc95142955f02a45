/*
 * Loads the companies' event settings into a map and answers from it whether an event may be
 * split, falling back on the structure code.
 */
#include "platform/payroll/company.h"

#include "platform/data/sql.h"

namespace folha {
namespace {

constexpr std::string_view kTaxPrefix = "98.";

}  // namespace

std::string NomeEmpresa(int company) {
  return QueryValue("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :pEmpresa", {company}).AsString();
}

void TnPylEventoEmpUtil::CarregaCursorEventoEmp(const SqlFragment& filter) {
  const Cursor settings = ExecutarSQL(
      FormatSql("SELECT CODIGOEMPRESA, CODIGOEVENTO, PERMITERATEIO FROM EVENTOEMP WHERE 1 = 1 %s", {filter}));
  // A load replaces the one before, so companies outside the new filter get the default.
  apportionable_.clear();
  for (const auto& row : *settings) {
    apportionable_[{row["CodigoEmpresa"].AsInteger(), row["CodigoEvento"].AsInteger()}] =
        row["PermiteRateio"].AsBoolean();
  }
}

bool TnPylEventoEmpUtil::PermiteRateio(int company, int event, std::string_view structure) const {
  const auto setting = apportionable_.find({company, event});
  // A stored setting wins either way; without one, "98.01" gives false and "01.01" true.
  return setting != apportionable_.end() ? setting->second : !structure.starts_with(kTaxPrefix);
}

}  // namespace folha
