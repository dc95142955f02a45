#pragma once

#include <optional>
#include <string>

#include "platform/payroll/payroll_calculation.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// What a receipt means for the monthly payrolls that have been calculated already.
enum class LaterCalculation {
  None = 0,
  Outdated = 1,  ///< One must be calculated again.
  Settled = 3,   ///< One would have to be, but it has been paid out.
};

/// Calculates the current receipt, and brings the month's payroll in line with it.
class ReceiptCalculation {
 public:
  explicit ReceiptCalculation(TnPylDMReciboFerias& module) : module_(module) {}

  /// The action: Calcular, unless the user backs off from an employee who is under notice.
  void ExecutarCalculoRecibo();
  void Calcular();

  LaterCalculation VerificarCalculosPosteriores() const;
  /// The recalculation that an outdated payroll needs, if it is due now. Tells the user of a settled one.
  std::optional<TCalculoFolha> ReviewLaterCalculations();
  /// Runs such a recalculation.
  void IntegrarCalculoMensal(TCalculoFolha& monthly) const;

  /// The contracts, each followed by ";", whose payroll the calculation of scheduled vacations has left
  /// outdated. Whoever runs that calculation recalculates them together.
  const std::string& FuncCalcularProgFerias() const { return outdatedContracts_; }

  bool TemEventosCalculados() const;
  static bool PerguntarRecalculo();

 private:
  std::optional<TCalculoFolha> PrepararRecalculoMensal();
  /// Returns the calculation's time message.
  std::string ExecutarCalculoFerias(bool monthFollows) const;
  void CalculateReceiptAndMonth();
  void ApplyMemoryControl(CalculationRequest& request) const;

  TnPylDMReciboFerias& module_;
  std::string outdatedContracts_;
};

}  // namespace folha::vacation
