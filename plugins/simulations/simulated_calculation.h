#pragma once

#include <string_view>

#include "platform/core/message_area.h"
#include "platform/payroll/payroll_calculation.h"

namespace folha::simulations {

/// The instance name of the modules that a simulation creates.
inline constexpr std::string_view kSimulationInstance = "SimulTAVI";

/// Runs the payroll calculation for a simulation of `subject` ("férias", "rescisão") and lists its notices.
/// A failure is shown in a dialog and not passed on, so that the simulation goes on to print; returns
/// whether the calculation went through.
bool RunSimulatedCalculation(CalculationRequest request, std::string_view subject, MessageArea& messages);

}  // namespace folha::simulations
