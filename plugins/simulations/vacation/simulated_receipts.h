#pragma once

#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/simulated_vacation.h"

namespace folha::vacation {

/// Stores one vacation for employee after employee, through the receipt module in simulation mode.
class SimulatedReceipts {
 public:
  explicit SimulatedReceipts(const SimulatedVacation& vacation);
  ~SimulatedReceipts();
  SimulatedReceipts(const SimulatedReceipts&) = delete;
  SimulatedReceipts& operator=(const SimulatedReceipts&) = delete;

  /// Throws whatever the module refuses, and when the receipt cannot be stored.
  void IncluirReciboSimulado(int company, int contract, Date periodStart);

 private:
  void Fill(int company, int contract, Date periodStart);
  void CalcularDiasDobroSimulado();

  const SimulatedVacation& vacation_;
  TnFraCtrlNDGrid grid_;
  ModuleHandle<TnPylDMReciboFerias> module_;
};

}  // namespace folha::vacation
