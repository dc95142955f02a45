#include "plugins/simulations/vacation/stability/nPylDMCDSDataInicial_U.h"

namespace folha::vacation {

void TnPylDMCDSDataInicial::DepoisConfigurar(RecordForm& form) {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar(form);
  const bool consult = ClassName().starts_with("TnPylDC");
  if (consult) AcaoeSocial().listed = false;
}

std::string TnPylDMCDSDataInicial::PrepararSQL(const TParams& selection) const {
  constexpr std::string_view kInForceOrLater = R"(
      ((%0:s.DataInicial >= (Select max(F.DataInicial) from %0:s F
                              where F.CodigoEmpresa = %0:s.CodigoEmpresa
                                and F.CodigoFuncContr = %0:s.CodigoFuncContr
                                and F.DataInicial <= :DataInicial_MAIORIGUAL))
       or (%0:s.DataInicial >= :DataInicial_MAIORIGUAL)))";
  return ReplaceText(TnDMClientDataSetRescisaoeSocial::PrepararSQL(selection),
                     Table().table + ".DataInicial>=:DataInicial_MAIORIGUAL",
                     Format(kInForceOrLater, {Table().table}));
}

}  // namespace folha::vacation
