/*
 * Brings the tables that depend on a receipt into line around the writing of its row. Before the
 * row changes, what the old version left behind is removed; afterwards, what the new version calls
 * for is written. Posting happens earlier than storing, so its decisions wait in `posted_` under
 * the receipt's key, and clearing them while a change is still waiting would lose them. Most of
 * the work concerns main receipts only.
 */
#include "plugins/simulations/vacation/receipt/storage/receipt_persistence.h"

#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/receipt_instalments.h"
#include "plugins/simulations/vacation/receipt/storage/vacation_leaves.h"
#include "plugins/simulations/vacation/receipt/storage/vacation_stability.h"

namespace folha::vacation {
namespace {

void ExcluirIRRFFolha(const ReceiptKey& key) { DeleteRowsOfReceipt("IRRFFOLHA", key); }

void LimparDebitosRecibo(const ReceiptKey& key) { LimparDebitoFolha(sql::kOfReceipt, key.OfReceipt()); }

// The new payment date goes in front of the key, as the statement takes its values by position.
void MoveAlimonyPayment(const ReceiptKey& key, const Value& payment) {
  Values values = key.OfReceipt();
  values.insert(values.begin(), payment);
  ExecutarSQLDireto("CalculoPensaoFeriasUpd", values);
}

void StoreStability(const RowUpdate& row) {
  const VacationStability stability(ReceiptKey::Of(row));
  const StabilityTerm term{row["DataRetornoFerias"].AsDate(), row["DiasEstabilidade"].AsInteger()};
  if (row.Kind() == UpdateKind::Insert) {
    stability.Grant(term);  // A refusal was warned of when the receipt was posted.
  } else {
    stability.Change(
        {row.OldValue("DataRetornoFerias").AsDate(), row.OldValue("DiasEstabilidade").AsInteger()}, term);
  }
}

// With sold days at the start, the leave begins after them: a vacation from 1 July with 10 days
// sold first has its leave on 11 July. VacationLeave searches by this date.
Date DataAfastamentoFerias(const VacationSpan& vacation) {
  const bool soldFirst = vacation.concession == concessao_abono::kInicio;
  return vacation.start + (soldFirst ? WholeDays(vacation.soldDays) : 0);
}

}  // namespace

void ReceiptPersistence::NoteSettlement(const Settlement& settlement) {
  posted_[module_.Fields().Key()].settlement = settlement;
}

void ReceiptPersistence::NoteDisregardedDates(TnDateTimeArray dates) {
  posted_[module_.Fields().Key()].disregarded = std::move(dates);
}

// An insertion has nothing to clear. For a change, the leaves are deleted by the old values here
// and inserted again by AfterUpdateRecord.
void ReceiptPersistence::BeforeUpdateRecord(const RowUpdate& row) {
  if (row.Kind() == UpdateKind::Delete) return BeforeDeletion(row);
  if (row.Kind() != UpdateKind::Modify) return;

  const ReceiptKey key = ReceiptKey::Of(row);
  MoveAlimonyPayment(key, row["DataPgto"]);
  if (key.EhReciboPrincipal()) DeleteFormerLeaves(row);
}

void ReceiptPersistence::BeforeDeletion(const RowUpdate& row) {
  const ReceiptKey key = ReceiptKey::Of(row);
  // During an import, the instalments, the IRRFFOLHA rows, the debits and the stability are left
  // as they are; the steps further down run all the same.
  if (!module_.Flags().importing) {
    ExcluirRecibosParcelados(key);
    ExcluirIRRFFolha(key);
    LimparDebitosRecibo(key);
    if (key.EhReciboPrincipal()) {
      VacationStability(key).ExcluirEstabilidade(row["DataRetornoFerias"].AsDate());
    }
  }
  if (key.EhReciboPrincipal()) {
    DeleteFormerLeaves(row);
    DeletePaidLeave(row);
    // Must come before the receipt's row is gone, because the period's total is compared with
    // these days: 20 taken and 10 sold count as 30.
    RestorePeriodEnd(key, row["DiasFerias"].AsFloat() + row["DiasAbono"].AsFloat());
  }
  DeleteEventDetails(key);
  ExecutarSQLDireto("ValeDel1", key.OfReceipt());
  // Comes after RestorePeriodEnd, which may have put back a plain full-year end that takes no
  // account of suspensions.
  CorrectPeriodsForSuspensions(key);
}

void ReceiptPersistence::AfterUpdateRecord(const RowUpdate& row) {
  const ReceiptKey key = ReceiptKey::Of(row);
  if (!key.EhReciboPrincipal()) return;
  // The empty settlement does not matter to the situation, as a deletion leaves the period open in
  // any case.
  if (row.Kind() == UpdateKind::Delete) return UpdatePeriod(key, row.Kind(), {});

  // A receipt without notes gets an empty entry here: its period is then not updated, and the list
  // of dates handed on below is empty.
  const Posted& posted = posted_[key];
  if (posted.settlement) UpdatePeriod(key, row.Kind(), *posted.settlement);
  InsertLeaves(row);
  StoreStability(row);
  GravarDatasDesconsiderar(key, posted.disregarded);
}

TnClientDataSet& ReceiptPersistence::VacationLeave() {
  const ReceiptKey key = module_.Fields().Key();
  return OpenOrRefresh(
      leave_, sql::kLeave,
      {key.company, key.contract, DataAfastamentoFerias(module_.Fields().Span()), situacao::kFerias});
}

// The table name becomes part of the text and the key is bound as parameters, so the table must
// have all five key columns under the names used in kOfReceipt.
void DeleteRowsOfReceipt(std::string_view table, const ReceiptKey& key) {
  ExecutarSQLDireto(Format("delete from %s where %s", {table, sql::kOfReceipt}), key.OfReceipt());
}

void DeleteEventDetails(const ReceiptKey& key) {
  for (const char* table : {"CALCULOPROF", "CALCULOPENSAO", "CALCULOPLANOSAUDE", "MEMORIACALCULO"}) {
    DeleteRowsOfReceipt(table, key);
  }
}

}  // namespace folha::vacation
