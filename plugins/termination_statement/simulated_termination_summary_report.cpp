#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_statement/summary_report.h"

namespace folha::statement {
namespace {

/// The analytic summary of what the termination-simulation process stored.
class TSimulatedTerminationSummaryReport : public TTerminationSummaryReport {
 public:
  explicit TSimulatedTerminationSummaryReport(TnrwReport& report)
      : TTerminationSummaryReport(report, kSimulatedSummary) {}
};

const Startup<TSimulatedTerminationSummaryReport> startup;

}  // namespace
}  // namespace folha::statement
