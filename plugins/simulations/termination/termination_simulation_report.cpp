#include "platform/data/sql.h"
#include "platform/data/transaction.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/simulations/simulated_calculation.h"
#include "plugins/simulations/termination/simulated_termination.h"
#include "plugins/simulations/termination/termination_form.h"
#include "plugins/simulations/termination/termination_printer.h"
#include "plugins/simulations/termination/typed_events.h"

namespace folha::simulations {
namespace {

void RefuseIfTerminated(int company, int contract) {
  if (PegarTemRegistro("RESCISAO", "CODIGOEMPRESA = :Empresa AND CODIGOFUNCCONTR = :Contrato",
                       {company, contract})) {
    throw Exception(
        "Não é possível realizar a simulação de rescisão para funcionários que já possuem rescisão "
        "cadastrada!");
  }
}

/// Shows what ending a contract would pay. Each employee's termination is really posted, calculated and
/// printed, inside a transaction that is rolled back.
class TTerminationSimulationReport : public TnrwBaseDll {
 public:
  using TnrwBaseDll::TnrwBaseDll;

  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TnClientDataSet& employees = MainDataSet();
    if (employees.IsEmpty()) return;

    const TerminationTerms terms = ReadTerminationTerms(Params());
    TypedEvents typedEvents(Params());
    TerminationPrinter printer(*this);
    const ConnectionControlOff controlOff;
    for (const auto& employee : employees) {
      const int company = employee["CodigoEmpresa"].AsInteger();
      const int contract = employee["CodigoFuncContr"].AsInteger();
      {
        SharedConnection().CommitAll();
        const SimulationTransaction transaction;
        RefuseIfTerminated(company, contract);

        SimulatedTermination termination(company, contract);
        termination.Post(terms);
        typedEvents.PostFor(termination.Record());
        termination.ExtendSalaryBalance();
        RunSimulatedCalculation(termination.Calculation(), "rescisão", Report());
        printer.Print(company, contract);
      }
      Report().CSLShowProgress(employees.RecNo(), employees.RecordCount());
    }
  }

  void DoParamChange(TnpqParamItem& param) override {
    if (param.Is("pAvisoPrevio")) NoticeTypeChanged(Params());
    if (param.Is("pDiasAvisoPrevioTrab")) DaysWorkedChanged(Params());
  }

  void DoParamExit(TnpqParamItem& param) override {
    if (param.Is("pCodigoCausa") || param.Is("pData")) CheckCauseForESocial(Params(), param);
  }
};

const Startup<TTerminationSimulationReport> startup;

}  // namespace
}  // namespace folha::simulations
