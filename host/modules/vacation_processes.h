#pragma once

#include "platform/data/process_module.h"

// The application's processes around a vacation receipt. Each writes all or nothing.

namespace folha::host {

/// An unpaid leave suspends the contract, so the open acquisition periods of pCodigoEmpresa and
/// pCodigoFuncContr end as many days later.
class TnPylDPCorrecaoPerAquisSuspensao : public TnDMPowerParam {
 public:
  void Executar() override;
};

/// Gives pDiasFerias days from pDataInicialFerias, paid on pDataPgto, to those of pCodigoEmpresa and of the
/// code list pCodigoFuncContr who have an open period, and calculates their receipts.
class TnPylDPCalcFerColet : public TnDMPowerParam {
 public:
  void Executar() override;
};

/// Spreads the payment of the vacation of pCodigoEmpresa, pCodigoFuncContr and pDataInicialFerias over
/// pParcelas equal monthly instalments, of which the main receipt is the first, and calculates them.
class TnPylDPFeriasMultiplosPagamentos : public TnDMPowerParam {
 public:
  void Executar() override;
};

}  // namespace folha::host
