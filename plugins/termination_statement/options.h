#pragma once

#include <string>
#include <string_view>

#include "platform/data/filter.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/report/parameters.h"
#include "plugins/common/class_types.h"
#include "plugins/termination_statement/traits.h"

namespace folha::statement {

/// How a termination's events are grouped (`oStep_1`).
enum class Ordering { Classification = 0, FormField = 1, HomologNet = 2 };

/// `pPlanoSaude`; the values below these ask for no detail.
enum class HealthPlanDetail {
  ByOperator = detalhe_plano_saude::kPorOperadora,
  ByHolder = detalhe_plano_saude::kPorTitularDependente,
  ByBeneficiary = detalhe_plano_saude::kPorBeneficiario
};

/// How the options of an average that the calculation discarded are shown (`pMediasNaoUtilizadas`).
enum class TMediasNaoUtilizadas {
  mnuNenhuma = 0,
  mnuMediaSemCalculo = 1,           ///< Listed ahead of each event's used options.
  mnuMediaSemCalculoComQuebra = 2,  ///< Listed on pages of their own.
  mnuMediaComCalculo = 3,           ///< Worked out ahead of each event's used options.
  mnuMediaComCalculoComQuebra = 4,  ///< Worked out on pages of their own.
};

/// Which terminations are read: the real ones, unless exactly one of the two is set.
struct Source {
  bool simulated = false;
  bool reintegration = false;

  /// Reads `pSimulado` and `pReintegracao`. Simulations are listed by name, unless an order was chosen.
  static Source Settle(TnpqPowerParam& params);

  bool ReadsSimulations() const { return simulated && !reintegration; }
  /// What the names of the termination tables end in: "SIMUL", "REINT" or nothing.
  std::string_view TableSuffix() const;
};

/// What the user asked of a run.
struct Options {
  /// Throws when a required parameter is missing or unreadable.
  static Options Read(TnpqPowerParam& params, const StatementTraits& traits);

  bool ListsEventType(int type) const;
  /// Whether an event's discarded options stand ahead of its used ones.
  bool ListsDiscardedWithUsed() const;
  /// Whether events of this structure are to be detailed in that way.
  bool EhEventoPensaoJudicial(std::string_view structure) const;
  bool EhEventoPlanoSaude(std::string_view structure) const;
  bool EhEventoFaixaINSS(std::string_view structure) const;

  Source source;
  int copies = 1;
  std::string eventTypes;
  bool separateEvents = false;  ///< Each event of the fields 64, 66, 67, 95 and 115 gets its own cell.
  bool averages = false;
  TMediasNaoUtilizadas discardedAverages = TMediasNaoUtilizadas::mnuNenhuma;
  bool absences = false;
  bool pensions = false;
  HealthPlanDetail healthPlan{};
  bool inssBands = false;
  TeacherSplit teachers = TeacherSplit::None;
  bool lessonRates = false;
};

/// Turns the form's filters into SQL conditions, each beginning with " AND ", or empty.
class Selection {
 public:
  /// `narrowing` is the key of the one termination of the selection that a print shows, if it is narrowed.
  explicit Selection(const TnpqPowerParam& params, Filter narrowing = {});

  SqlFragment Companies(std::string_view column) const;
  SqlFragment In(std::string_view column, std::string_view param) const;
  /// The companies and the contracts, on the table of that alias.
  SqlFragment Employees(const std::string& alias) const;

  /// Runs a statement over the selection's terminations, whose columns CODIGOEMPRESA and CODIGOFUNCCONTR
  /// say whose each row is: of a narrowed print it holds the rows of that print's termination alone.
  Cursor Read(const SqlFragment& sql, const Values& values) const;

 private:
  const TnpqPowerParam& params_;
  std::string companies_;
  Filter narrowing_;
};

}  // namespace folha::statement
