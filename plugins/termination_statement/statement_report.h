#pragma once

#include <optional>
#include <string>

#include "platform/report/base_dll.h"
#include "plugins/termination_statement/hours_header.h"
#include "plugins/termination_statement/printer.h"
#include "plugins/termination_statement/traits.h"

namespace folha::statement {

/// What the termination statement and its two summaries have in common: all but the rules of their forms.
class StatementReport : public TnrwBaseDll {
 public:
  ~StatementReport() override;

  std::string Versao() const override { return "[versao: 1.1.2.0]"; }
  /// Lists the run's notices under "Problemas", and then the failure that ended it, if any, under "Erro".
  void ImprimirInterno() override;

 protected:
  StatementReport(TnrwReport& report, const StatementTraits& traits);

 private:
  void DoAfterSection(int section);
  void Run(const Options& options, TnAviso& notices);

  const StatementTraits& traits_;
  Printer printer_;
  HoursHeader hoursHeader_;
};

}  // namespace folha::statement
