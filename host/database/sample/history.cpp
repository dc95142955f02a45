/*
 * Runs the payroll calculations over the sample data, month by month and then for the special
 * payrolls. The people, leaves, periods and typed events must be in the database beforehand,
 * because the calculations work from what is stored.
 */
#include "host/database/sample/topics.h"
#include "platform/data/sql.h"
#include "platform/payroll/payroll_calculation.h"

namespace folha::host::sample {
namespace {

void Calculate(CalculationRequest request) { TCalculoFolha(std::move(request)).ExecutarCalculo(); }

// `month` must be the first day of its month, since it is the lower bound; both bounds are
// included.
bool HasRowsIn(Date month, std::string_view table, const std::string& column) {
  return PegarTemRegistro(table, column + " BETWEEN :since AND :until", {month, month.LastOfMonth()});
}

}  // namespace

// A vacation averages the months before it, and its own month's payroll takes it back.
void CalculateHistory() {
  // The months must run in ascending order, with the vacation ahead of the payroll of its own
  // month.
  for (Date month = FirstMonth(); month <= LastMonth(); month = month.AddMonths(1)) {
    if (HasRowsIn(month, "RECIBOFERIAS", "DATAINICIALFERIAS")) {
      Calculate({.type = tipo_calculo::kFerias, .competence = month});
    }
    Calculate({.type = tipo_calculo::kMensal, .competence = month, .keepMemory = month == LastMonth()});
  }
  Calculate({.type = tipo_calculo::kParticipacaoLucros, .competence = LastMonth()});
  Calculate({.type = tipo_calculo::kAdiantamento13, .competence = LastMonth()});

  if (HasRowsIn(LastMonth(), "RESCISAO", "DATARESC")) {
    Calculate({.type = tipo_calculo::kRescisao, .competence = LastMonth(), .keepMemory = true});
  }
  // The simulated termination lies one month past the last payroll and goes to the simulation
  // tables.
  if (const Date next = LastMonth().AddMonths(1); HasRowsIn(next, "RESCISAOSIMUL", "DATARESC")) {
    Calculate({.type = tipo_calculo::kRescisao, .competence = next, .simulationTables = true});
  }
}

}  // namespace folha::host::sample
