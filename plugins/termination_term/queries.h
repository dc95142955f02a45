#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/report/parameters.h"
#include "plugins/termination_term/termination.h"
#include "plugins/termination_term/traits.h"

namespace folha::term {

/// Why an event keeps the form from adding up (`TIPO` of the inconsistency cursor).
enum class Misfiling { MissingField = 1, UndueField = 2 };

/// The SQL of the term forms. Each cursor covers the run's whole selection and is indexed by termination.
class TermQueries {
 public:
  TermQueries(const TermTables& tables, const TnpqPowerParam& params);

  /// The columns that name a termination, in the main row as in the cursors.
  const std::string& TerminationKey() const { return terminationKey_; }

  static Cursor OpenFields();
  /// The events that have a field, by rate and code.
  Cursor OpenEvents() const;
  /// The paid events without a field and the informative ones with one, by Misfiling.
  Cursor OpenMisfiledEvents() const;
  Cursor OpenNetValues() const;
  /// The same, but a termination that pays an agreement's differences takes its complementary payrolls'.
  Cursor OpenNetValuesWithDifferences() const;
  Cursor AbrirDissidio() const;
  /// These two are indexed by the contract key and the start of the acquisition period.
  Cursor OpenOverduePeriods() const;
  Cursor OpenOverdueEvents() const;

  /// The terminations into which alimony was typed, instead of being calculated, by company, contract and
  /// sequence.
  Cursor OpenTypedAlimony() const;
  /// Each contract's latest insalubrity and danger percentages.
  Cursor OpenPremiums() const;

 private:
  SqlFragment MontarSQLDissidio() const;

  const TermTables& tables_;
  std::string terminationKey_;
  SqlFragment selection_;
  std::string complements_;
};

}  // namespace folha::term
