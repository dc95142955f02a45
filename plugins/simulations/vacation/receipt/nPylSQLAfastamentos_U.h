#pragma once

#include <string>

namespace folha::vacation {

/// The statements of leaves, and of the acquisition periods that leaves bear on.
struct TnPylSQLAfastamentos {
  /// Inserts a leave; the parameters are named as the columns.
  static std::string SQLGetAfastamentoIns();
  /// Copies an employee's leaves to another company and contract.
  static std::string SQLGetAfastamentoIns1();
  /// Inserts a leave with the kind of extension that it is.
  static std::string SQLGetAfastamentoIns2();

  // An employee's leaves with their situation types, in order.
  static std::string GetSQLAfastamento();    ///< All of them.
  static std::string SQLGetAfastamento02();  ///< Those that overlap a range.
  static std::string SQLGetAfastamento05();  ///< Those that start in a range.
  static std::string SQLGetAfastamento06();  ///< Those that end in a range.
  static std::string SQLGetAfastamento10();  ///< Those that end in a range, and tell eSocial so.
  static std::string SQLGetAfastamento11();  ///< Those that have ended by a date, and do not tell it.
  static std::string SQLGetAfastamento12();  ///< Those of one situation type.
  static std::string SQLGetAfastamento13();  ///< Those of one situation type that overlap a range.

  static std::string GetSQLBuscarDataFinalPeriodoAquis();
  /// The open periods that a leave from a date on bears on.
  static std::string GetSQLPeriodoAquisitivoParaAlterar();
  static std::string GetSQLPeriodoAquisitivoPosterior();
  /// Moves a period's end and its payment limit date.
  static std::string SQLGetUpdatePeriodoAquisitivo();

  static std::string GetSQLProvisaoFeriasEmDias();
  static std::string GetSQLDeleteProvisaoFeriasEmDias();
  static std::string GetSQLReciboFerias();
  static std::string GetSQLTipoContratoFuncionario();
};

}  // namespace folha::vacation
