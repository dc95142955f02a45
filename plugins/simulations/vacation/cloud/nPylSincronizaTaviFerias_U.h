#pragma once

#include <string>

#include "platform/payroll/codes.h"
#include "plugins/simulations/vacation/cloud/sync_queue.h"

namespace folha::vacation {

struct TnFerias {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  std::string nomeFunc;
  Date dataInicialFerias;
  Date dataPgto;
};

/// The queue of vacations for the cloud service, which knows a company by its head office.
class TnPylSincronizaTaviFerias : public TnWSTaviServicoDecorrenteSincronizaDados<TnFerias> {
 protected:
  int PegarCodigoEmpresaEnvio(const TnFerias& vacation) const override { return vacation.codigoEmpresa; }
  int PegarCodigoEstabEnvio(const TnFerias& /*vacation*/) const override { return kEstabMatriz; }
  TnDadosEnvio PreencherDadosEnvio(const TnFerias& vacation,
                                   const TnCdsEstabMap& establishment) const override;
};

}  // namespace folha::vacation
