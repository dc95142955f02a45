/*
 * Keeps the file type, the tax code and the grouping period of the form in step. Changed reacts to
 * a new value by enabling, disabling or clearing other editors, and Left fills the competences
 * once the user leaves the grouping period. Editor values are the only state the rules consult, so
 * each check reads them afresh.
 */
#include "plugins/sefip/sefip_form.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "plugins/sefip/queries.h"

namespace folha::sefip {
namespace {

constexpr std::string_view kSefipTaxGroup = "4.01";
/// The file type whose requests may take a grouping period.
constexpr std::string_view kTipoArquivo5 = "5";
/// The tax codes of labour-court claims, which take the grouping period.
constexpr std::string_view kCodigosReclamatoria[] = {"650", "660"};
// pCompet is not among them, because a request needs it with or without a grouping period.
constexpr std::string_view kGroupingEditors[] = {"pCodigoPerCalculoAgrupador", "pCompetIni", "pCompetFim"};

}  // namespace

void SefipForm::Configure() {
  taxControl_.SetCodigoImposto(Editor("pCodigoImposto"));
  taxControl_.SetVariacaoImposto(Editor("pVariacaoImposto"));
  taxControl_.LimparImpostoGrupo();
  taxControl_.CriarControleImposto();
  taxControl_.AddImpostoGrupo(kSefipTaxGroup);
}

void SefipForm::Changed(const TnpqParamItem& param) {
  if (param.Is("pCodigoImposto")) {
    HabilitarPeriodoAgrupador(EhTipoArquivo5() && EhCodigoReclamatoria());
  } else if (param.Is("pTipoArqCombo")) {
    HabilitarPeriodoAgrupador(EhTipoArquivo5());
    // A tax code that contradicts the new file type is cleared: 650 stays under type 5 but goes
    // under another type, and a code outside the list goes under type 5.
    if (EhTipoArquivo5() != EhCodigoReclamatoria()) Editor("pCodigoImposto").Clear();
  } else if (param.Is("pSepOrgan")) {
    form_.EdEnabledField("pSepFPAS", Editor("pSepOrgan").GetAsInteger() == 1);
  }
}

void SefipForm::Left(const TnpqParamItem& param) {
  if (!param.Is("pCodigoPerCalculoAgrupador")) return;
  const int period = Editor(param.Name()).GetAsInteger();
  if (period <= 0) return;

  // The values are given in the order in which the query names its parameters, company first and
  // then period.
  const auto& row =
      OpenOrRefresh(groupingPeriod_, sql::kGroupingPeriod, {ExternalVar("gCodigoEmpresa"), period});
  Editor("pCompet").SetAsString(row["COMPET"].AsString());
  Editor("pCompetIni").SetAsString(row["PERIODOINICIAL"].AsString());
  Editor("pCompetFim").SetAsString(row["PERIODOFINAL"].AsString());
}

bool SefipForm::EhTipoArquivo5() const { return Editor("pTipoArqCombo").GetAsString() == kTipoArquivo5; }

bool SefipForm::EhCodigoReclamatoria() const {
  return std::ranges::count(kCodigosReclamatoria, Editor("pCodigoImposto").GetAsString()) > 0;
}

void SefipForm::HabilitarPeriodoAgrupador(bool enabled) {
  for (const std::string_view name : kGroupingEditors) form_.EdEnabledField(name, enabled);
  // Clearing keeps a period chosen earlier from reaching the request through a disabled editor.
  if (!enabled) LimparPeriodoAgrupador();
}

void SefipForm::LimparPeriodoAgrupador() {
  for (const std::string_view name : kGroupingEditors) Editor(name).Clear();
}

}  // namespace folha::sefip
