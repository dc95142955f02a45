/*
 * Widens the selection by start date for histories whose rows hold until the next one starts, and
 * unlists the eSocial action in consultation modules.
 */
#include "plugins/simulations/vacation/stability/nPylDMCDSDataInicial_U.h"

namespace folha::vacation {

void TnPylDMCDSDataInicial::DepoisConfigurar(RecordForm& form) {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar(form);
  const bool consult = ClassName().starts_with("TnPylDC");
  if (consult) AcaoeSocial().listed = false;
}

std::string TnPylDMCDSDataInicial::SelectionCondition(const std::string& name) const {
  // With rows starting on 1 January, 1 May and 1 September, a selection from 1 June lists the last
  // two. The second branch still finds later rows when none starts by that date.
  constexpr std::string_view kInForceOrLater = R"(
      ((%0:s.DataInicial >= (Select max(F.DataInicial) from %0:s F
                              where F.CodigoEmpresa = %0:s.CodigoEmpresa
                                and F.CodigoFuncContr = %0:s.CodigoFuncContr
                                and F.DataInicial <= :%1:s))
       or (%0:s.DataInicial >= :%1:s)))";
  if (!SameText(name, "DataInicial_MAIORIGUAL"))
    return TnDMClientDataSetRescisaoeSocial::SelectionCondition(name);
  return Format(kInForceOrLater, {Table().table, name});
}

}  // namespace folha::vacation
