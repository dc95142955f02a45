#pragma once

#include <optional>
#include <string>
#include <string_view>

// What an event's structure code or type tells about it.

namespace folha {

/// What a health-plan event charges.
struct HealthPlanEvent {
  int expense = 0;        ///< The `TIPODESPESA` of the rows behind it.
  bool vacation = false;  ///< It was charged on a vacation receipt.
  bool employerShare = false;

  /// The column in which the rows behind it hold their amount.
  std::string_view AmountColumn() const { return employerShare ? "VALORBENFEMP" : "VALOR"; }
};

/// Nothing unless the structure is one of "97.09.01" to "97.09.14".
std::optional<HealthPlanEvent> HealthPlanOf(std::string_view structure);
bool EhEstruturaPlanoSaude(std::string_view structure);

/// The alimony that a termination may withhold.
bool EhEstruturaPensaoRescisao(std::string_view structure);
/// Any alimony that a payroll may show, that of a vacation receipt too.
bool EhEstruturaPensao(std::string_view structure);

/// The pay of the ordinary hours, in a payroll or in a termination.
bool EhEstruturaHorasTrabalhadas(std::string_view structure);
bool EhAuxilioDoenca(std::string_view structure);
/// A deduction for time not worked.
bool EstruturaDeFalta(std::string_view structure);

/// The SQL condition that the procedure in `column` is one whose events receive an average of variable pay.
std::string ProcedimentoComMedia(std::string_view column);

/// Whether a check list's text, such as "1;2;3", has that item ticked.
bool BitLigado(std::string_view list, int item);

}  // namespace folha
