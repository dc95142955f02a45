#include "host/database/sample/topics.h"
#include "platform/data/sql.h"
#include "platform/payroll/payroll_calculation.h"

namespace folha::host::sample {
namespace {

void Calculate(CalculationRequest request) { TCalculoFolha(std::move(request)).ExecutarCalculo(); }

}  // namespace

void CalculateHistory() {
  for (Date month = FirstMonth(); month <= LastMonth(); month = month.AddMonths(1)) {
    Calculate({.type = tipo_calculo::kMensal, .competence = month, .keepMemory = month == LastMonth()});
  }
  Calculate({.type = tipo_calculo::kParticipacaoLucros, .competence = LastMonth()});
}

}  // namespace folha::host::sample
