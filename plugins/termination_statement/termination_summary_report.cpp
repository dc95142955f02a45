/*
 * Creates the Startup object for TTerminationSummaryReport during static initialisation, without a
 * call.
 */
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_statement/summary_report.h"

namespace folha::statement {
namespace {

const Startup<TTerminationSummaryReport> startup;

}  // namespace
}  // namespace folha::statement
