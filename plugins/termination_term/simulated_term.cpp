#include "plugins/termination_term/simulated_term.h"

#include <cstddef>

#include "platform/core/environment.h"
#include "platform/payroll/codes.h"
#include "plugins/termination_term/simulated_form_rules.h"

namespace folha::term {
namespace {

/// Enough for the lookups that every narrowed summary repeats, outlasting many terminations of their own.
constexpr std::size_t kNarrowedSummaryStatements = 256;

}  // namespace

void SimulatedTerm::DoParamChange(TnpqParamItem& param) { ApplyFormRules(Params(), param); }

void SimulatedTerm::CriarRelatoriosAnexos() {
  summary_ = CriarDM<TnDMReport>(summaryName_, "TRCT");
  if (SummaryRepeats()) {
    // The summary of the whole selection follows every form: the queries behind it run for the first alone.
    summary_->ReuseRows();
  } else {
    // A summary narrowed to its own termination reads what it shares with the next ones once: the rows of
    // the terminations read together, the events, union rules and contract types. Each termination's own
    // rows are let go.
    summary_->ReuseRows(kNarrowedSummaryStatements);
  }
  try {
    summary_->GetParams().SetValues({
        {"pEmpresaAtiva", ExternalVar("gCodigoEmpresaAtiva")},
        {"pComLote", "0"},
        {"pLote", ""},
        {"pDataInicial", ""},
        {"pDataFinal", ""},
        {"pComplementarCheck", ""},
        {"pDemonstMed", "1"},
        {"pDetalharFaltas", "1"},
        {"pTipoEvento", ""},
        {"pCopias", "1"},
        {"pCodigoGrupoProc", ""},
        {"pCodigoEmpresa", RepParam("pCodigoEmpresa")},
        {"pCodigoEstab", ""},
        {"pCodigoFuncContr", RepParam("pCodigoFuncContr")},
        {"pCodigoSind", ""},
        {"pCodigoTipoContr", ""},
        {"pDetalharEventosProfessores", "0"},
        {"pDetalharValorHora", "0"},
        {"pSepararEv64_66_67", "0"},
        {"pPlanoSaude", std::to_string(detalhe_plano_saude::kSemDetalhe)},
        {"pPensaoJudicial", "0"},
        {"pMediasNaoUtilizadas", "0"},
        {"oStep_1", "0"},
        // The summary of a simulated form says that it is a simulation too, as the form itself does.
        {"pSimulacao", RepParam("pSimulacao")},
    });
  } catch (const Exception& error) {
    ShowMessage(error.what());
    summary_ = {};
  }
}

void SimulatedTerm::ImprimirTermosAnexos() {
  if (!summary_) return;
  SelectSummary(*summary_);
  RepInterno(*summary_);
}

}  // namespace folha::term
