#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/environment.h"
#include "platform/report/report.h"

namespace folha::envelope {

/// One key of a split print: the period, company, establishment, organisational class, contract, contract
/// type and union, as far as they are separators.
using TnSeparador = std::vector<std::string>;

/// Tells the engine which values to split a print by, and which of their combinations have employees.
class Separators {
 public:
  explicit Separators(TnrwReport& report) : report_(report) {}

  bool IsEmpty() const { return keys_.empty(); }

  /// The query of one separator's values; throws unless `column` is one of the seven.
  SqlFragment ValuesQuery(std::string_view column);
  /// Lists the key of each selected employee.
  void GerarListaSeparadores();
  /// Whether the key that the parameters now hold gets an output.
  bool Generates();

 private:
  void MostrarProgressoCriacaoSeparadores() {
    progress_.MostrarSimples("Criando Lista de Separadores, Aguarde...");
  }
  SqlFragment MontarSQLSeparador() const;
  SqlFragment MontarFiltroSeparador() const;

  TnrwReport& report_;
  std::multiset<TnSeparador> keys_;
  int sequence_ = -1;
  TnFraProgresso progress_;
};

}  // namespace folha::envelope
