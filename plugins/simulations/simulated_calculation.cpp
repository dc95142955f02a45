/*
 * Runs a payroll calculation and turns an exception from it into an error dialog and a false
 * result, which the caller has to test before relying on the figures.
 */
#include "plugins/simulations/simulated_calculation.h"

#include "platform/core/environment.h"
#include "platform/core/value.h"

namespace folha::simulations {

bool RunSimulatedCalculation(CalculationRequest request, std::string_view subject, MessageArea& messages) {
  TCalculoFolha calculation(std::move(request));
  bool calculated = true;
  try {
    calculation.ExecutarCalculo();
  } catch (const std::exception& failure) {
    calculated = false;
    nMessageDlg(DialogType::Error,
                Format("Erro decorrente a simulação de %s. %s", {subject, failure.what()}));
  }
  // Reached after a failure as well, so notices gathered up to that point are still listed.
  if (!EhWebOrHttp()) calculation.Avisos().Listar(messages);
  return calculated;
}

}  // namespace folha::simulations
