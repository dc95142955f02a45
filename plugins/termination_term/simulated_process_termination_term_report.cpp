#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_term/simulated_term.h"

namespace folha::term {
namespace {

// One contract may be simulated for several dates, so these belong to the key.
constexpr TermTraits kSimulatedProcessTerm{
    .tables = {.events = "RESCISAOEVENTOSIMUL",
               .receipts = "RECIBOFERIASSIMUL",
               .receiptEvents = "FERIASEVENTOSIMUL",
               .contractKey = "CodigoEmpresa;CodigoFuncContr;DataResc;DataPgtoResc"},
    // The application's own title, misspelt as it prints it; keep it.
    .netCheckTitle = "ATENÇÃO: Inconcistência no relatório!",
};

/// The form of a termination that the simulation process has stored in its own tables.
class TSimulatedProcessTerminationTermReport final : public SimulatedTerm {
 public:
  explicit TSimulatedProcessTerminationTermReport(TnrwReport& report)
      : SimulatedTerm(report, kSimulatedProcessTerm, "npylRRSimulatedTerminationSummaryReport") {}
};

const Startup<TSimulatedProcessTerminationTermReport> startup;

}  // namespace
}  // namespace folha::term
