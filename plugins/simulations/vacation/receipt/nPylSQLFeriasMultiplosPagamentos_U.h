#pragma once

#include <string>

namespace folha::vacation {

/// The statements of a vacation that is paid in instalments. The caller replaces each numbered placeholder,
/// such as "%0:s", by a parameter's name or an SQL literal.
struct TnSQLFeriasMultiplosPagamentos {
  // Delete the rows of one receipt: company, contract, period, start and sequence.
  static std::string SQLDeleteReciboValeComSeq();
  static std::string SQLDeleteIRRFFolhaSeq();
  static std::string SQLDeleteDebitoFolhaSeq();
  static std::string SQLDeleteReciboFeriasPagamentosParceladosComSequencia();

  // Delete the rows of all a vacation's instalments: company, contract, period and start.
  static std::string SQLDeleteReciboVale();
  static std::string SQLDeleteIRRFFolha();
  static std::string SQLDeleteDebitoFolha();
  static std::string SQLDeleteReciboFeriasPagamentosParcelados();

  /// Takes the payment date from that vacation's main receipt.
  static std::string SQLAlterarDataPgtoNULLReciboFerias();
  /// Inserts a receipt from its 33 columns.
  static std::string SQLInsertReciboFerias();
  /// Writes one event of a receipt's movement, over the one of that SEQ: the receipt's key, SEQ, event,
  /// reference, value and origin.
  static std::string SQLInsertFeriasMovim();

  // The receipts of active employees whose vacation starts in a range; "%0:s" takes further conditions.
  // These three bind the main receipt's sequence, kMainReceipt, to :pSeqReciboPrincipal.
  /// Main receipts, unless the employee has a vacation advance pending.
  static std::string BuscarSQLRecibosPrincipais();
  static std::string BuscarSQLRecibosParcelado();

  /// The events of main receipts with their structure codes; "%0:s" takes further conditions.
  static std::string BuscarSQLEventosFerias();
  /// The employees with vacation advances of a date range that are not tied to a vacation yet.
  static std::string BuscarSQLAdtoFerias();
  static std::string BuscarEvento();
  /// A company's latest monthly and weekly competence, the later one first.
  static std::string BuscaPeriodoCalcNormalNaCompet();
  /// The employee's first monthly payroll that a receipt bears on.
  static std::string BuscaPeriodoCalculoEmpregadoNaCompet();
};

}  // namespace folha::vacation
