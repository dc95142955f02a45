#pragma once

#include "plugins/termination_statement/statement_report.h"

namespace folha::statement {

/// The analytic summary: the statement without its event lines and totals.
class TTerminationSummaryReport : public StatementReport {
 public:
  explicit TTerminationSummaryReport(TnrwReport& report, const StatementTraits& traits = kSummary)
      : StatementReport(report, traits) {}

  /// A batch names its terminations, so typing one empties and disables the other filters and options.
  void DoParamChange(TnpqParamItem& param) override;
};

}  // namespace folha::statement
