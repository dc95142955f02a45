#include <algorithm>
#include <string>

#include "platform/data/sql.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/termination_term/simulated_term.h"

namespace folha::term {
namespace {

// A net value that the printed lines cannot make is told here too: printed in silence, it would pass for a
// sound simulation.
constexpr TermTraits kSimulatedTerm{.commits = false, .netCheckTitle = kInconsistencia};

/// On a database server the summaries of the forms that follow one another are read together, for up to this
/// many contracts while they lie within this many codes, and each print takes its own termination's rows from
/// them: one statement for them all, where each would cost a round trip. The rows held at once are those of a
/// group or two, whatever the selection, and a selection of scattered contracts reads few others that lie
/// between them.
constexpr int kContractsReadTogether = 256;
constexpr int kContractCodesReadTogether = 1024;

/// An embedded database answers each summary's own statements at once, while the pages drawn meanwhile
/// would wait on a print that reads for many: there each summary reads its own termination.
bool ReadsTogether() { return PegarTipoCon() == DatabaseType::PostgreSql; }

/// The contracts of one company, from one code to another, whose summaries are read together.
struct ContractGroup {
  int company = 0;
  int first = 0;
  int last = -1;

  bool Holds(int companyCode, int contract) const {
    return companyCode == company && first <= contract && contract <= last;
  }
  /// As a code list: "3-12", or "3" for one contract alone.
  std::string Codes() const {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
  }
};

/// The contracts of the forms from the current one on, while they are of its company and lie close together.
ContractGroup ContractsFrom(TnClientDataSet& main) {
  const ScopedBookmark back(main);
  const int contract = main["CodigoFuncContr"].AsInteger();
  ContractGroup group{.company = main["CodigoEmpresa"].AsInteger(), .first = contract, .last = contract};
  if (!ReadsTogether()) return group;
  int contracts = 1;
  for (main.Next(); !main.Eof() && main["CodigoEmpresa"].AsInteger() == group.company; main.Next()) {
    const int next = main["CodigoFuncContr"].AsInteger();
    if (group.Holds(group.company, next)) continue;
    const int first = std::min(group.first, next);
    const int last = std::max(group.last, next);
    if (contracts == kContractsReadTogether || last - first >= kContractCodesReadTogether) break;
    group.first = first;
    group.last = last;
    ++contracts;
  }
  return group;
}

/// The form that the termination simulation prints. The termination exists only inside the simulation's
/// open transaction, so this form commits nothing.
class TSimulatedTerminationTermReport final : public SimulatedTerm {
 public:
  explicit TSimulatedTerminationTermReport(TnrwReport& report)
      : SimulatedTerm(report, kSimulatedTerm, "nPylRRDemonstResumoAnaliticoRescisaoSimul") {}

 private:
  /// Each summary shows the termination just printed, and none of the others read with it.
  void SelectSummary(TnDMReport& summary) override {
    TnClientDataSet& main = MainDataSet();
    const int company = main["CodigoEmpresa"].AsInteger();
    const int contract = main["CodigoFuncContr"].AsInteger();
    if (!together_.Holds(company, contract)) together_ = ContractsFrom(main);

    TnpqPowerParam& params = summary.GetParams();
    params.SetValues("pEmpresaAtiva", main["CodigoEmpresa"].AsString());
    params.SetValues("pCodigoEmpresa", main["CodigoEmpresa"].AsString());
    params.SetValues("pCodigoFuncContr", together_.Codes());
    summary.Narrow({{"CODIGOEMPRESA", company}, {"CODIGOFUNCCONTR", contract}});
  }
  bool SummaryRepeats() const override { return false; }

  ContractGroup together_;
};

const Startup<TSimulatedTerminationTermReport> startup;

}  // namespace
}  // namespace folha::term
