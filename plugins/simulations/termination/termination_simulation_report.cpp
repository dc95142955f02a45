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

/// Posts an employee's termination and its typed events, and calculates it; returns whether the calculation
/// went through.
bool Simulate(int company, int contract, const TerminationTerms& terms, TypedEvents& typedEvents,
              MessageArea& messages) {
  RefuseIfTerminated(company, contract);
  SimulatedTermination termination(company, contract);
  termination.Post(terms);
  typedEvents.PostFor(termination.Record());
  termination.ExtendSalaryBalance();
  return RunSimulatedCalculation(termination.Calculation(), "rescisão", messages);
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
    if (terms.indemnifiedForNoDaysWorked) {
      Report().MsgMensagem(
          "Aviso prévio trabalhado em parte sem dias trabalhados: simulado como indenizado.");
    }
    TypedEvents typedEvents(Params());
    TerminationPrinter printer(*this);
    const ConnectionControlOff controlOff;
    bool printedBefore = false;
    for (const auto& employee : employees) {
      const int company = employee["CodigoEmpresa"].AsInteger();
      const int contract = employee["CodigoFuncContr"].AsInteger();
      {
        SharedConnection().CommitAll();
        const SimulationTransaction transaction;
        bool calculated = false;
        try {
          calculated = Simulate(company, contract, terms, typedEvents, Report());
        } catch (const Exception& refusal) {
          // The documents of those before are whole, and stay printed; with none, there is nothing to keep.
          if (!printedBefore) throw;
          Report().MsgMensagem(
              MessageType::Stop,
              Format("A simulação parou na empresa %d, contrato %d: %s\r\nOs contratos seguintes não foram "
                     "simulados.",
                     {company, contract, refusal.what()}));
          return;
        }
        const int lastPage = Report().GetDocument().PageSerial();
        // A calculation that failed leaves no events: the statement would have no page, and the TRCT would
        // show zeros as though nothing were owed.
        if (calculated) printer.Print(company, contract);
        if (Report().GetDocument().PageSerial() == lastPage) {
          Report().MsgMensagem(
              Format("Nada foi impresso para a empresa %d, contrato %d: a rescisão simulada não tem eventos "
                     "calculados.",
                     {company, contract}));
        } else {
          printedBefore = true;
        }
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
    CheckTypedAmount(Params(), param);
  }
};

const Startup<TTerminationSimulationReport> startup;

}  // namespace
}  // namespace folha::simulations
