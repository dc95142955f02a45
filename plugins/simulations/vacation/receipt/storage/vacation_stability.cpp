/*
 * Keeps the stability row that a union grants after a vacation in step with that vacation's
 * receipt. The constructor reads the union's rule once, and its kind and reason mark the rows
 * written here. New rows go through the history module, while a changed end and a deletion are
 * direct statements that match on that kind and reason too.
 */
#include "plugins/simulations/vacation/receipt/storage/vacation_stability.h"

#include "platform/data/sql.h"
#include "platform/data/transaction.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/stability/nPylDMFuncEstabil_U.h"

namespace folha::vacation {
namespace {

// The day of return counts as the first, hence the minus one: back on 10 March with 30 days ends
// on 8 April.
Date LastDay(Date back, int days) { return TimeStampAdd(TimeUnit::Days, days - 1, back); }

}  // namespace

VacationStability::VacationStability(const ReceiptKey& key)
    : key_(key), rule_(CarregarEstabilidadeSindicato(key).value_or(StabilityRule{})) {}

bool VacationStability::Grant(StabilityTerm term) const {
  // A refusal, whether the history's or the database's, costs the receipt nothing but its stability: what
  // the attempt wrote goes with it, and the receipt is stored without one.
  Transaction attempt;
  try {
    InserirEstabilidade(term.back, term.days);
  } catch (const std::exception&) {
    return false;
  }
  // Also reached when there was nothing to insert, so a term without days still returns true.
  attempt.Commit();
  return true;
}

void VacationStability::Change(StabilityTerm former, StabilityTerm term) const {
  const bool moved = term.back != former.back;
  // The update finds its row by start date, so a row whose start moved must be deleted under the
  // former one.
  if (moved) ExcluirEstabilidade(former.back);
  if (moved || term.days != former.days) AtualizarEstabilidade(term.back, term.days);
}

void VacationStability::InserirEstabilidade(Date back, int days) const {
  if (days <= 0) return;
  TnPylDMFuncEstabil history;
  history.Open({{"CodigoEmpresa", key_.company}, {"CodigoFuncContr", key_.contract}});
  TnClientDataSet& rows = history.DataSet();
  // The key holds no kind: a stability of another kind starting that day also blocks the insert.
  if (rows.FindKey({key_.company, key_.contract, back})) return;

  rows.Append();
  rows.Set("CODIGOEMPRESA", key_.company);
  rows.Set("CODIGOFUNCCONTR", key_.contract);
  rows.Set("DATAINICIAL", back);
  rows.Set("CODIGOESTABIL", rule_.kind);
  rows.Set("DATAFINAL", LastDay(back, days));
  rows.Set("CODIGOMOTIVO", rule_.reason);
  rows.Post();
  if (history.ApplyUpdates() > 0) throw EDatabaseError(history.ErrorText());
}

void VacationStability::AtualizarEstabilidade(Date back, int days) const {
  if (days <= 0) return ExcluirEstabilidade(back);
  const Values moved{LastDay(back, days), key_.company, key_.contract, rule_.kind, rule_.reason, back};
  // No row touched means none was recorded under this rule and start, so one is inserted.
  if (ExecutarSQLDireto(sql::kMoveStabilityEnd, moved) == 0) InserirEstabilidade(back, days);
}

void VacationStability::ExcluirEstabilidade(Date back) const {
  ExecutarSQLDireto(sql::kDeleteStability,
                    Values{key_.company, key_.contract, rule_.kind, rule_.reason, back});
}

}  // namespace folha::vacation
