/*
 * Keeps the row of an acquisition period in line with its main receipts. UpdatePeriod adds up the
 * receipts as they are stored, so it has to run after the receipt's own row has been written or
 * deleted. RestorePeriodEnd works the other way round and runs before the deletion, since it
 * compares the receipt's days with a total that still includes them.
 */
#include "plugins/simulations/vacation/receipt/storage/acquisition_period.h"

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/connection_module.h"
#include "platform/data/process_module.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"

namespace folha::vacation {
namespace {

// Reads the period's end from the database, so an end changed earlier, as by RestorePeriodEnd, is
// the one that counts.
Date CalcularDataLimitePeriodo(const ReceiptKey& key, int daysTaken, int daysSold, bool staysOpen) {
  return TnPylUtilFeriasDataLimite{.company = key.company,
                                   .contract = key.contract,
                                   .periodStart = key.periodStart,
                                   .periodEnd = PeriodEnd(key),
                                   .daysTaken = daysTaken,
                                   .daysSold = daysSold,
                                   .staysOpen = staysOpen}
      .CalcularDatasPeriodoAquisitivo();
}

/// A period stays open when a receipt of it has been deleted, or when the receipt stored leaves days due.
bool PodeCalcularDataLimite(UpdateKind kind, const Settlement& settlement) {
  return kind == UpdateKind::Delete || !settlement.settled;
}

}  // namespace

Date PeriodEnd(const ReceiptKey& key) { return QueryValue(sql::kPeriodEnd, key.OfPeriod()).AsDate(); }

void UpdatePeriod(const ReceiptKey& key, UpdateKind kind, const Settlement& settlement) {
  Values mainReceipts = key.OfPeriod();
  mainReceipts.push_back(kMainReceipt);
  const Cursor given = ExecutarSQL(sql::kDaysGivenByPeriod, mainReceipts);
  const Value& taken = (*given)["DiasFerias"];
  const Value& sold = (*given)["DiasAbono"];
  // Decides both the limit date and the situation stored, so the two cannot disagree.
  const bool staysOpen = PodeCalcularDataLimite(kind, settlement);
  const Date limit = CalcularDataLimitePeriodo(key, taken.AsInteger(), sold.AsInteger(), staysOpen);

  const LeaveDays& leaves = settlement.leaves;
  // The values go by position: what is stored first, then the three columns of the period's key.
  // The limit was worked out from integer days, whereas the totals stored here keep their
  // decimals.
  ExecutarSQLDireto("PeriodoAquisUpd",
                    Values{staysOpen ? sit_periodo::kAberto : sit_periodo::kQuitado, leaves.leave,
                           leaves.militaryService, leaves.maternity, leaves.paidLeave, leaves.absences,
                           taken.AsFloat(), sold.AsFloat(), SharedConnection().CodigoUsuario(), Now(),
                           origem_dado::kCalculado, limit, key.company, key.contract, key.periodStart});
}

void RestorePeriodEnd(const ReceiptKey& key, double days) {
  const Cursor cursor = ExecutarSQL(sql::kPeriodEnd, key.OfPeriod());
  const TnClientDataSet& period = *cursor;
  // Without a row for the period there is nothing to restore.
  if (period.IsEmpty()) return;

  Date end = FullPeriodEnd(key.periodStart);
  const Date storedEnd = period["DataFinal"].AsDate();
  // Both sides are rounded, so a tiny difference between floating-point sums does not pass for
  // another receipt. With 30 days stored, deleting a receipt of 20 leaves others, and deleting one
  // of 30 does not.
  const bool othersRemain = RoundValor(period["Dias"].AsFloat()) > RoundValor(days);
  // A shortened period keeps its early end while other receipts rely on it. Otherwise it gets the
  // full end back, and a following period that starts before that end would overlap it. A period
  // from 2023-01-10 cut to 2023-05-31 ends again on 2024-01-09, so a next one from 2023-06-01 has
  // to go.
  if (storedEnd < end && othersRemain) {
    end = storedEnd;
  } else if (const Value next = QueryValue(sql::kLaterPeriods, key.OfPeriod());
             !next.IsNull() && next.AsDate() < end) {
    ExecutarSQLDireto("PeriodoAquisDel1", key.OfPeriod());
  }
  // Reopens the period in either case. The payment limit is written back as it was; UpdatePeriod
  // works it out anew once the receipt is gone.
  ExecutarSQLDireto(
      "PeriodoAquisUpd4",
      Values{sit_periodo::kAberto, end, period["DataLimPgto"], SharedConnection().CodigoUsuario(), Now(),
             origem_dado::kCalculado, key.company, key.contract, key.periodStart});
}

// Only the company and the contract are passed on, so any receipt of the contract leads to the
// same run.
void CorrectPeriodsForSuspensions(const ReceiptKey& key) {
  const auto process = CriarDM<TnDMPowerParam>("TnPylDPCorrecaoPerAquisSuspensao", "Correcao_Ferias");
  process->SetParam("pCodigoEmpresa", key.company);
  process->SetParam("pCodigoFuncContr", key.contract);
  process->Executar();
}

}  // namespace folha::vacation
