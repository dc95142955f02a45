/*
 * Prints one employee's simulated termination in the layout chosen when the printer was
 * constructed. The report module is created at the first print and reused for the employees that
 * follow, while its parameters are set again each time. One handle serves both layouts, so the
 * choice has to stay the same for the printer's whole life. The caller must print before the
 * simulation's transaction ends, or the termination is gone.
 */
#include "plugins/simulations/termination/termination_printer.h"

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/simulations/simulated_calculation.h"

namespace folha::simulations {

TerminationPrinter::TerminationPrinter(TnrwBaseDll& simulation)
    : simulation_(simulation), asTrct_(StrToIntDef(simulation.RepParam("pImprimirLayoutTRCT")) == 1) {}

void TerminationPrinter::Print(int company, int contract) {
  try {
    if (asTrct_) {
      FillTrct(std::to_string(company), std::to_string(contract));
    } else {
      FillStatement(std::to_string(company), std::to_string(contract));
    }
    // The handle is set by now, since whichever branch ran has created the module if there was
    // none.
    simulation_.RepInterno(*module_);
  } catch (const Exception& failure) {
    // Creating the module and filling its parameters lie inside the same `try`, so their failures
    // carry this prefix too.
    throw Exception(std::string("Erro decorrente ao relatório: ") + failure.what());
  }
}

void TerminationPrinter::FillStatement(const std::string& company, const std::string& contract) {
  if (!module_) module_ = CriarDM<TnDMReport>("nPylRRDemonstRescisao", kSimulationInstance);
  // Set on every call, because a reused module would otherwise still select the employee printed
  // before.
  module_->GetParams().SetValues({
      {"pEmpresaAtiva", company},
      {"pCodigoEmpresa", company},
      {"pCodigoFuncContr", contract},
      {"pSimulacao", "1"},
      {"pComLote", "0"},
      {"pDetalharEventosProfessores", "0"},
      {"oStep_1", "0"},
      {"pDemonstMed", "1"},
      {"pDetalharFaltas", "1"},
      {"pTipoEvento", "4;5;6"},
      {"pCopias", "1"},
      {"pSepararEv64_66_67", "1"},
      {"pPlanoSaude", std::to_string(detalhe_plano_saude::kPorBeneficiario)},
      {"pPensaoJudicial", "1"},
  });
}

// The form's own selection is not handed on: it would print everyone else's real termination as well.
void TerminationPrinter::FillTrct(const std::string& company, const std::string& contract) {
  if (!module_) {
    // The instance name differs here from the one that the other simulation modules share.
    module_ = CriarDM<TnDMReport>("npylRRSimulacaoTermoRescisaoCtroTrab", "TermoTRCTSimulaRescisao");
  }
  // Parameters that do not apply are passed blank explicitly. Only `oStep_1` comes from the form.
  // Unlike the statement, which gets the employee's company as `pEmpresaAtiva`, this layout gets
  // the application's active company there, so the two can differ when another company's employee
  // is simulated.
  module_->GetParams().SetValues({
      {"pEmpresaAtiva", ExternalVar("gCodigoEmpresaAtiva")},
      {"pComLote", "0"},
      {"pLote", ""},
      {"pImprHoraCentes", "1"},
      {"pListarEmBranco", ""},
      {"pListarZerados", ""},
      {"pSepararEvHorasExtras", "1"},
      {"pListarReferenciaEventos95And115", ""},
      {"pDataInicial", ""},
      {"pDataFinal", ""},
      {"pComplementarCheck", ""},
      {"pCodigoGrupoProc", ""},
      {"pCodigoEmpresa", company},
      {"pCodigoFuncContr", contract},
      {"pImpRazaoSocial", "0"},
      {"pPreencherNomeFunc", ""},
      {"pOrgaoHomolog", ""},
      {"pSepararEv64_66_67", ""},
      {"pCampo27", ""},
      {"pExibir", ""},
      {"pGerarLog", ""},
      {"pCopias", ""},
      {"pRelatorios", ""},
      {"pCopiasHomologacao", ""},
      {"pListarLiquidoHomolog", ""},
      {"pCopiasQuitacao", ""},
      {"pListarLiquidoQuit", ""},
      {"pData", ""},
      {"pLocal", ""},
      {"pInfoCaixa", ""},
      {"oStep_1", simulation_.RepParam("oStep_1")},
      {"pDemonstMed", "1"},
      {"pDetalharFaltas", "1"},
      {"pMediasNaoUtilizadas", "1"},
      {"pDetalharEventosProfessores", ""},
      {"pDataInicialPgto", ""},
      {"pDataFinalPgto", ""},
      {"pMoeda", ""},
      {"pDiaConversao", ""},
      {"pTipoEvento", ""},
      {"pOrdenarFuncionario", "0"},
  });
}

}  // namespace folha::simulations
