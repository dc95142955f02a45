#include "plugins/simulations/vacation/cloud/nPylSincronizaTaviFerias_U.h"

namespace folha::vacation {

TnDadosEnvio TnPylSincronizaTaviFerias::PreencherDadosEnvio(const TnFerias& vacation,
                                                            const TnCdsEstabMap& establishment) const {
  return {
      .type = "Ferias_Decorrente",
      .company = establishment.codigoEmpresa.AsInteger(),
      .establishment = establishment.codigoEstab.AsInteger(),
      .registration = establishment.inscrFederal.AsString(),
      .key = Format("%d_%s", {vacation.codigoFuncContr, ReplaceAll(UpperCase(vacation.nomeFunc), " ", "")}),
      .start = vacation.dataInicialFerias,
      .payment = vacation.dataPgto};
}

}  // namespace folha::vacation
