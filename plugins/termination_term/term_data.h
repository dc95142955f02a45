#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/data/connection_module.h"
#include "plugins/termination_term/queries.h"

namespace folha::term {

/// The cursors of one run. Every answer is about the termination on which the main data set stands.
class TermData {
 public:
  TermData(const TermTraits& traits, const TnpqPowerParam& params, const TnClientDataSet& main);

  /// The fields of the form, by number.
  const std::vector<FormField>& Fields() const { return fields_; }

  /// Fills in the termination's events and the days of absence that they show.
  void LoadEvents(Termination& termination);
  /// Fills in its overdue vacations.
  void LoadArrears(Termination& termination);
  /// Fills in the differences of pay that a collective agreement brought it.
  void LoadDifferences(Termination& termination);
  /// Whether alimony was typed into the termination, instead of being calculated.
  bool ChecarMovimentoRescisao();
  /// The contract's latest percentages; zero when it has none.
  Premiums LoadPremiums(const Termination& termination);

  /// The net value that the calculation stored; 0 when it stored none.
  double NetValue();
  /// The events that are misfiled in that way, each as "code - description".
  std::vector<std::string> MisfiledEvents(Misfiling kind);

 private:
  /// The union agreements and contract types of that many days and unions, or contract types, read last.
  static constexpr std::size_t kRulesKept = 64;

  void AbrirConsultas();
  Values Key() const { return main_.FieldValues(queries_.TerminationKey()); }
  std::string PeriodText(const Termination& termination, const TnClientDataSet& overdueEvent);
  double CalcularAvosPeriodoAquisitivo(const Termination& termination, const TnClientDataSet& period);

  const TermTraits& traits_;
  const TnClientDataSet& main_;
  TermQueries queries_;
  std::vector<FormField> fields_;
  Cursor misfiled_;
  Cursor netValues_;
  Cursor differences_;
  Cursor events_;
  Cursor periods_;
  Cursor overdue_;
  Cursor union_;
  Cursor contractType_;
  KeptRows rules_{kRulesKept};
  /// Read for the whole selection when first asked, as the forms that ask need them for every termination.
  Cursor typedAlimony_;
  Cursor premiums_;
};

}  // namespace folha::term
