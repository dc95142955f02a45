#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_term/simulated_term.h"

namespace folha::term {
namespace {

constexpr TermTraits kSimulatedTerm{.commits = false, .netCheck = NetCheck::None};

/// The form that the termination simulation prints. The termination exists only inside the simulation's
/// open transaction, so this form commits nothing.
class TSimulatedTerminationTermReport final : public SimulatedTerm {
 public:
  explicit TSimulatedTerminationTermReport(TnrwReport& report)
      : SimulatedTerm(report, kSimulatedTerm, "nPylRRDemonstResumoAnaliticoRescisaoSimul") {}

 private:
  void SelectSummary(TnpqPowerParam& summary) override {
    const std::string company = MainDataSet()["CodigoEmpresa"].AsString();
    summary.SetValues("pEmpresaAtiva", company);
    summary.SetValues("pCodigoEmpresa", company);
    summary.SetValues("pCodigoFuncContr", MainDataSet()["CodigoFuncContr"].AsString());
  }
  bool SummaryRepeats() const override { return false; }
};

const Startup<TSimulatedTerminationTermReport> startup;

}  // namespace
}  // namespace folha::term
