#pragma once

#include <optional>
#include <string>

#include "platform/report/base_dll.h"
#include "plugins/termination_statement/hours_header.h"
#include "plugins/termination_statement/printer.h"
#include "plugins/termination_statement/traits.h"

namespace folha::statement {

/// The main query with its join of the union's average exceptions narrowed to the employee's own union.
/// Throws when the query has no such join: without the narrowing an event would be listed once for every
/// union that has an exception for its average.
SqlFragment NarrowedToOwnUnion(const SqlFragment& query);

/// What the termination statement and its two summaries have in common: all but the rules of their forms.
class StatementReport : public TnrwBaseDll {
 public:
  ~StatementReport() override;

  std::string Versao() const override { return "[versao: 1.1.2.0]"; }
  /// Lists the run's notices under "Problemas", and then the failure that ended it, if any, under "Erro".
  void ImprimirInterno() override;
  void AntesConfigurar(TnpqPowerParam& form) override;

 protected:
  StatementReport(TnrwReport& report, const StatementTraits& traits);

 private:
  void DoAfterSection(int section);
  void DoBeforeOpenRescisao();
  void Run(const Options& options, TnAviso& notices);

  const StatementTraits& traits_;
  Printer printer_;
  HoursHeader hoursHeader_;
  /// The main data set's own handler, while this report's stands in its place.
  std::optional<TnClientDataSet::Handler> previousBeforeOpen_;
};

}  // namespace folha::statement
