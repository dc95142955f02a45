#include "platform/core/scope_exit.h"
#include "platform/data/transaction.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/vacation/vacation_rules.h"
#include "platform/report/report_module.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/simulations/simulated_calculation.h"
#include "plugins/simulations/vacation/events/nPylDMFeriasEvento_U.h"
#include "plugins/simulations/vacation/simulated_receipts.h"
#include "plugins/simulations/vacation/stability/nPylDMFuncEstabil_U.h"

namespace folha::vacation {
namespace {

/// The calculation stores its events, for the receipt to print, but no note of how it worked them out.
constexpr int kWithoutMemory = 3;

void RefreshVacationScreens() {
  AtualizarDM("TnPylDCReciboFerias");
  AtualizarDM("TnPylDCPeriodoAquis");
  AtualizarDM("TnPylDCProgFerias", "X");
}

/// Shows what a vacation would pay. Its receipt is really stored, calculated and printed, inside a
/// transaction that is rolled back.
class TVacationSimulationReport : public TnrwBaseDll {
 public:
  using TnrwBaseDll::TnrwBaseDll;

  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DoParamExit(TnpqParamItem& param) override {
    if (param.Is("pDiasFerias") || param.Is("pAbonoInicio")) SugerirDatasDesconsiderar(Params());
  }

  void ImprimirInterno() override {
    if (MainDataSet().IsEmpty()) return;
    const SimulatedVacation vacation = LerParametrosSimulacao(Params());
    // The form fills the slots that the clerk leaves empty with the union's dates, so the clerk is told.
    if (const std::string proposed = DatasDesconsiderarPropostas(Params()); !proposed.empty()) {
      Report().MsgMensagem(MessageType::Notice, proposed);
    }
    // A screen that was refreshed meanwhile shows the simulated rows, however the run ends.
    Finally([&] { Simulate(vacation); }, [this] { RefreshVacationScreens(); });
  }

 private:
  void Simulate(const SimulatedVacation& vacation) {
    SimulatedReceipts receipts(vacation);
    const auto receiptReport =
        CriarDM<TnDMReport>("nPylRRReciboFeriasGraf", simulations::kSimulationInstance);
    SharedConnection().RollBackRO();
    const ConnectionControlOff ownTransaction;
    const SimulationTransaction transaction;

    int done = 0;
    for (const auto& row : MainDataSet()) {
      const int company = row["CodigoEmpresa"].AsInteger();
      const int contract = row["CodigoFuncContr"].AsInteger();
      // The oldest stored open period may have lost its vacation to leaves that the stored periods do not
      // yet reflect: the receipt is for the period that the law counts from the return.
      receipts.IncluirReciboSimulado(
          company, contract,
          RecountAcquisitionPeriods(company, contract, row["DataInicial"].AsDate(), vacation.start));
      CalcularFolhaSimulada(vacation);
      ImprimirReciboSimulado(*receiptReport, vacation.start);
      Report().CSLShowProgress(++done, MainDataSet().RecordCount());
    }
  }

  void CalcularFolhaSimulada(const SimulatedVacation& vacation) const {
    simulations::RunSimulatedCalculation({.type = tipo_calculo::kFerias,
                                          .competence = vacation.start.FirstOfMonth(),
                                          .start = vacation.start,
                                          .end = vacation.CalcularFimFeriasSimulado(),
                                          .payment = vacation.payment,
                                          .companies = MainDataSet()["CodigoEmpresa"].AsString(),
                                          .contracts = MainDataSet()["CodigoFuncContr"].AsString(),
                                          .receiptSequence = kMainReceipt,
                                          .description = "Simulação de Férias",
                                          .scheduled = true,
                                          .memoryMode = kWithoutMemory},
                                         "férias", Report());
  }

  void ImprimirReciboSimulado(TnDMReport& receiptReport, Date start) {
    const TParams params{{"pCodigoEmpresa", MainDataSet()["CodigoEmpresa"]},
                         {"pCodigoFuncContr", MainDataSet()["CodigoFuncContr"]},
                         {"pDataInicialFerias", start},
                         {"pDataFinalFerias", start},
                         {"pSimulacao", "1"},
                         {"pImprimeAbono", "1"},
                         {"pTipoSalarioBase", "1"},
                         {"pQuantCopia", "1"},
                         {"pProfessor", "2"},
                         {"pPlanoSaude", std::to_string(detalhe_plano_saude::kPorBeneficiario)},
                         {"pPensaoJudicial", "1"},
                         {"pImpLocalData", "1"},
                         {"pExibirDataRetorno", "1"},
                         {"pHoraDia", "1"},
                         {"pDadosBancarios", "1"}};
    for (const auto& [name, value] : params) receiptReport.GetParams().SetValues(name, value.AsString());
    RepInterno(receiptReport);
  }
};

// Registered at load in this order, and unregistered at unload in the reverse.
const ModuleRegistration kModules[] = {
    {"TnPylDMReciboFeriasBase", MakeModule<TnPylDMReciboFeriasBase>},
    {"TnPylDMFeriasEvento", MakeModule<TnPylDMFeriasEvento>},
    {"TnPylDMFuncEstabil", MakeModule<TnPylDMFuncEstabil>},
    {"TnPylDMReciboFerias", MakeModule<TnPylDMReciboFerias>},
};

const Startup<TVacationSimulationReport> startup;

}  // namespace
}  // namespace folha::vacation
