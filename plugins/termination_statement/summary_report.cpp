#include "plugins/termination_statement/summary_report.h"

#include "plugins/common/batch_switch.h"

namespace folha::statement {

void TTerminationSummaryReport::DoParamChange(TnpqParamItem& param) {
  if (!param.Is("pLote")) return;

  TnpqPowerParam& form = Params();
  const bool batch = !param.IsNull();
  for (int index = 0; index < form.GetCount(); ++index) {
    const TnpqParamItem& other = form.GetParams(index);
    if (InStrArray(other.Name(), {"pLote", "pEmpresaAtiva", "oStep_1", "pDemonstMed", "pDetalharFaltas",
                                  "pTipoEvento", "pCopias", "pSepararEv64_66_67"})) {
      continue;
    }
    form.EdEnabledField(other.Name(), !batch);
    // A hidden parameter, such as the one that chooses the simulation tables, has no editor to empty.
    if (batch && other.Visible()) form.EdFindFieldControl(other.Name()).Clear();
  }
  SetBatchSwitch(form, batch);
}

}  // namespace folha::statement
