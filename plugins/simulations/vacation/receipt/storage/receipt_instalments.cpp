/*
 * Guards vacations that are paid in instalments against changes and recalculation, and deletes the
 * instalments. The checks and the deletion share one query, run anew on each call, so they agree
 * on what an instalment is.
 */
#include "plugins/simulations/vacation/receipt/storage/receipt_instalments.h"

#include "platform/data/command_block.h"
#include "platform/data/sql.h"
#include "platform/data/transaction.h"
#include "plugins/simulations/vacation/receipt/nPylSQLFeriasMultiplosPagamentos_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"
#include "plugins/simulations/vacation/receipt/storage/receipt_persistence.h"

namespace folha::vacation {
namespace {

Cursor AtualizarCursorReciboParcelado(const ReceiptKey& key) {
  return ExecutarSQL(sql::kInstalments, key.OfVacation());
}

}  // namespace

bool HasInstalments(const ReceiptKey& key) { return !AtualizarCursorReciboParcelado(key)->IsEmpty(); }

void ValidarAlteracaoParcelado(const ReceiptKey& key) {
  // A further receipt passes without a query; only the main one is held back by its instalments.
  if (key.EhReciboPrincipal() && HasInstalments(key)) {
    throw Exception("Atenção! \r\nRecibo de Férias com parcelamento, não é permitido alteração.");
  }
}

void ValidarRecalculoParcelado(const ReceiptFields& receipt) {
  if (HasInstalments(receipt.Key()) || receipt.ReciboPrincipalSemPagamento()) {
    throw Exception(
        "Atenção! \r\nRecibo de férias com parcelamento, para recalculo é necessário excluir os recibos das "
        "parcelas posteriores.");
  }
}

void ExcluirRecibosParcelados(const ReceiptKey& key) {
  using Sql = TnSQLFeriasMultiplosPagamentos;
  Transaction transaction;
  TAutoExecBlockCommand block;
  const Cursor instalments = AtualizarCursorReciboParcelado(key);
  for (const auto& row : *instalments) {
    // When `key` is itself an instalment, its own row is left to the caller. For sequence 2 of a
    // vacation with instalments 2 and 3, only 3 is deleted here.
    if (key.EhMesmoRecibo(row)) continue;
    const ReceiptKey instalment = ReceiptKey::Of(row);
    // Runs at once, while the statements below are gathered and run together by Execute; the one
    // transaction covers both.
    DeleteEventDetails(instalment);
    for (const std::string& statement :
         {Sql::SQLDeleteReciboValeComSeq(), Sql::SQLDeleteIRRFFolhaSeq(), Sql::SQLDeleteDebitoFolhaSeq(),
          Sql::SQLDeleteReciboFeriasPagamentosParceladosComSequencia()}) {
      block.Add(Format(statement, {":Empresa", ":Contrato", ":Periodo", ":Inicio", ":Seq"}),
                instalment.OfReceipt());
    }
  }
  // Needs a name so that it lasts through Execute; a temporary would end with this line.
  const SqlConversionOff asTheyStand;
  block.Execute();
  transaction.Commit();
}

}  // namespace folha::vacation
