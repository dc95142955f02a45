#pragma once

#include "platform/data/sql.h"
#include "plugins/pay_envelope/employee.h"
#include "plugins/pay_envelope/options.h"

namespace folha::envelope {

/// The auxiliary cursors. Each holds the rows of all selected employees, indexed by company, contract and
/// the keys named here; one that the options do not ask for is null.
struct Cursors {
  Cursor disregardedDays;
  Cursor logos;  ///< By company alone.
  Cursor leaves;
  Cursor healthPlan;   ///< Kind of expense.
  Cursor lessonTypes;  ///< Lesson type.
  Cursor lessons;      ///< Event and lesson type.
  Cursor alimony;      ///< Structure code.
  Cursor inssMemory;   ///< Event.
};

/// Opens them for the kept selection, in the payroll of the `first` employee.
Cursors CarregarDadosEnvelope(const TnpqPowerParam& params, const TnBackupParametro& kept,
                              const Options& options, const Employee& first);

}  // namespace folha::envelope
