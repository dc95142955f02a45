/*
 * Reads the facts of a contract that change over time through one shared query, which takes the
 * latest row starting on or before the date.
 */
#include "platform/payroll/contract_facts.h"

#include "platform/core/environment.h"
#include "platform/data/module.h"
#include "platform/data/sql.h"

namespace folha {
namespace {

// Table and column names become part of the SQL text, so pass only constants of the code; company,
// contract and date are bound as parameters.
Value InForce(std::string_view table, std::string_view column, std::string_view latestFirst, int company,
              int contract, Date date) {
  constexpr std::string_view kHistory = R"(
      SELECT %0:s FROM %1:s
       WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND %2:s <= :Day
       ORDER BY %3:s LIMIT 1)";
  // The sort order must begin with the date column, as its first word is also the filter:
  // "DATAINICIAL DESC, SEQ DESC" gives "DATAINICIAL".
  const std::string_view since = latestFirst.substr(0, latestFirst.find(' '));
  return QueryValue(Format(kHistory, {column, table, since, latestFirst}), {company, contract, date});
}

}  // namespace

// Of two salaries that start on the same day, the one with the higher SEQ counts.
double PegarSalarioContratualFuncionario(int company, int contract, Date date) {
  return InForce("FUNCSALARIO", "VALORSAL", "DATAINICIAL DESC, SEQ DESC", company, contract, date).AsFloat();
}

int PegarCodigoSindicato(int company, int contract, Date date) {
  return InForce("FUNCSINDICATO", "CODIGOSIND", "DATAINICIAL DESC", company, contract, date).AsInteger();
}

int ScheduleAt(int company, int contract, Date date) {
  return InForce("FUNCESCALA", "CODIGOESCALA", "DATAINICIAL DESC", company, contract, date).AsInteger();
}

int EstablishmentAt(int company, int contract, Date date) {
  return InForce("FUNCLOCAL", "CODIGOESTAB", "DATATRANSF DESC", company, contract, date).AsInteger();
}

void AtualizarCursorSituacaoFuncionarios() { AtualizarDM("TnPylDCSituacaoFuncionario"); }

}  // namespace folha
