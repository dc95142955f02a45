/*
 * Prepares up to two term reports when constructed, with parameters copied from the form, and
 * prints those due for the current row of the main data set. A term ticked by name prints for each
 * termination that Print is called on. With the automatic option alone, the length of service
 * picks one of the two. A term that could not be prepared leaves an empty handle, which the
 * DeveImprimir methods test before Print dereferences it.
 */
#include "plugins/termination_term/attached_terms.h"

#include <initializer_list>
#include <string_view>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/payroll/termination_rights.h"
#include "plugins/termination_term/options.h"

namespace folha::term {
namespace {

/// A parameter of the form that a term knows under a name of its own.
struct Renamed {
  std::string_view inForm;
  std::string_view inTerm;
};

// These go by one name in both the form and the terms; the names that differ come in as Renamed
// pairs.
constexpr std::string_view kCommonParams[] = {
    "pLote",         "pDataInicial", "pDataFinal",         "pData",           "pLocal", "pInfoCaixa",
    "pOrgaoHomolog", "pCampo27",     "pPreencherNomeFunc", "pImpRazaoSocial", "oStep_1"};

ModuleHandle<TnDMReport> PrepareTerm(const TnpqPowerParam& form, std::string_view name,
                                     std::initializer_list<Renamed> ownParams) {
  try {
    auto term = CriarDM<TnDMReport>(name);
    TnpqPowerParam& params = term->GetParams();
    for (const std::string_view param : kCommonParams) params.SetValues(param, form.GetValues(param));
    // For the homologation term, the form's pCopiasHomologacao arrives as pCopias.
    for (const Renamed& param : ownParams) params.SetValues(param.inTerm, form.GetValues(param.inForm));
    // A negative choice, such as -1, is replaced by 0 before the term sees it.
    if (StrToIntDef(params.GetValues("oStep_1")) < 0) params.SetValues("oStep_1", "0");
    return term;
  } catch (const Exception& error) {
    // The error stops here, so the constructor goes on and the other term can still be prepared.
    ShowMessage(error.what());
    return {};
  }
}

/// Whether the contract, with its indemnified notice, lasted the months from which the union wants a
/// termination homologated. The days that an employee owes are deducted, and do not run on.
bool HomologacaoPorTempoServico(const TnClientDataSet& row) {
  // Eleven months and ten days of service with 30 days of indemnified notice reach a limit of 12
  // months; under another kind of notice the days add nothing.
  const bool runsOn = RightsOfCause(row["CodigoCausa"].AsInteger()).notice == NoticeKind::Indenizado;
  const Date end = row["DataResc"].AsDate() + (runsOn ? row["DiasAvInden"].AsInteger() : 0);
  return TimeStampDiff(TimeUnit::Months, row["DataAdm"].AsDate(), end) >= row["MesesHomologResc"].AsInteger();
}

}  // namespace

AttachedTerms::AttachedTerms(TnrwBaseDll& report)
    : report_(report),
      automatic_(IsTicked(report.Params(), "pAnexarTermoAutomaticamente")),
      homologationAsked_(IsTicked(report.Params(), "pTermoHomologacao")),
      dischargeAsked_(IsTicked(report.Params(), "pTermoQuitacao")) {
  // The automatic choice is made row by row while printing, so it needs both terms ready
  // beforehand.
  if (automatic_ || homologationAsked_) {
    homologation_ = PrepareTerm(report.Params(), "nPylRRTermoHomologacao",
                                {{"pRessalva", "pRessalva"},
                                 {"pCopiasHomologacao", "pCopias"},
                                 {"pListarLiquidoHomolog", "pListarLiquido"}});
  }
  if (automatic_ || dischargeAsked_) {
    discharge_ = PrepareTerm(report.Params(), "nPylRRTermoQuitacao",
                             {{"pCopiasQuitacao", "pCopias"}, {"pListarLiquidoQuit", "pListarLiquido"}});
  }
}

void AttachedTerms::Print() {
  if (DeveImprimirHomologacao()) PrintTerm(*homologation_);
  if (DeveImprimirQuitacao()) PrintTerm(*discharge_);
}

bool AttachedTerms::DeveImprimirHomologacao() const {
  return homologation_ &&
         (homologationAsked_ || (automatic_ && HomologacaoPorTempoServico(report_.MainDataSet())));
}

bool AttachedTerms::DeveImprimirQuitacao() const {
  return discharge_ &&
         (dischargeAsked_ || (automatic_ && !HomologacaoPorTempoServico(report_.MainDataSet())));
}

void AttachedTerms::PrintTerm(TnDMReport& term) {
  const TnClientDataSet& row = report_.MainDataSet();
  // One module serves all the terminations, so its keys are overwritten before each run.
  term.GetParams().SetValues({
      {"pComplementarCheck", row["Complementar"].AsString()},
      {"pCodigoGrupoProc", ""},
      {"pCodigoEmpresa", row["CodigoEmpresa"].AsString()},
      {"pCodigoFuncContr", row["CodigoFuncContr"].AsString()},
  });
  report_.RepInterno(term);
}

}  // namespace folha::term
