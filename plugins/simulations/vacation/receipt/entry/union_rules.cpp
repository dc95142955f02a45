/*
 * Looks up what the employee's union and contract type lay down for a vacation, and turns the rule
 * on twelfths into days of right. The union is the one in force at the vacation's start, and
 * conventions are read as of that same day. LoadTwelfthsRule supplies the settings, Count applies
 * them to a period, and DaysOfRight must be given a count made under the same rule, since its unit
 * depends on it.
 */
#include "plugins/simulations/vacation/receipt/entry/union_rules.h"

#include "platform/data/sql.h"
#include "platform/payroll/contract_facts.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/acquisition_period.h"

namespace folha::vacation {

int PegarSindicatoRecibo(const ReceiptKey& key) {
  return PegarCodigoSindicato(key.company, key.contract, key.start);
}

Value PegarAdto13FeriasSindicato(const ReceiptKey& key) {
  return QueryValue(sql::kUnionAdvance13, {PegarSindicatoRecibo(key), key.start});
}

std::optional<StabilityRule> CarregarEstabilidadeSindicato(const ReceiptKey& key) {
  const Cursor cursor = ExecutarSQL(sql::kUnionStability, Values{PegarSindicatoRecibo(key), key.start});
  const TnClientDataSet& rule = *cursor;
  // Three outcomes must be kept apart: no row gives no rule at all, a row without days gives a
  // default rule, and a row with days gives the full one.
  if (rule.IsEmpty()) return std::nullopt;
  if (rule["Dias"].IsNull()) return StabilityRule{};
  return StabilityRule{rule["Dias"].AsInteger(), rule["CodigoEstabil"].AsInteger(),
                       rule["CodigoMotivo"].AsInteger()};
}

int TwelfthsRule::Count(const ReceiptKey& key, int militaryServiceDays) const {
  return CalcularAvosFerias({.first = key.periodStart,
                             .last = GetDataFinalAtual(key.periodStart, PeriodEnd(key), key.start),
                             .counting = counting,
                             .daysPerTwelfth = daysPerTwelfth,
                             .proportionalByDay = proportionalByDay,
                             .militaryServiceDays = militaryServiceDays});
}

double TwelfthsRule::DaysOfRight(const VacationRight& right, int count) const {
  // When the contract type is proportional by day, the count is in days and is converted to months
  // here; otherwise it is already in twelfths.
  return PegarDiasDireitoFerias(right, proportionalByDay ? count / kDaysInAnAverageMonth : count);
}

TwelfthsRule LoadTwelfthsRule(const ReceiptKey& key, int labourUnion) {
  const int contractType =
      PegarValorCampo("Funcionario", "CodigoTipoContr",
                      "CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr",
                      {key.company, key.contract})
          .AsInteger();
  // Without a union or a contract type the default rule applies, and the queries are skipped.
  if (labourUnion <= 0 || contractType <= 0) return {};

  const Cursor convention = ExecutarSQL("Convencao01", Values{labourUnion, key.start});
  const Cursor type = ExecutarSQL("TipoContrato03", Values{contractType});
  // Both rows are needed. If either is missing, the other is ignored too, and no half-filled rule
  // is returned.
  if (convention->IsEmpty() || type->IsEmpty()) return {};
  return {.counting = (*convention)["ContrPerAquis"].AsInteger(),
          .daysPerTwelfth = DaysThatEarnATwelfth((*convention)["DiasAvoFerias"]),
          .proportionalByDay = (*type)["ProporcCalculoFeriasDia"].AsBoolean()};
}

}  // namespace folha::vacation
