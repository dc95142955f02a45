#pragma once

#include "platform/data/form/record_form.h"
#include "plugins/simulations/vacation/receipt/entry/period_information.h"

// The controls in which the record form shows the acquisition period beside the receipt.

namespace folha::vacation {

/// How a receipt came about.
enum class CalculatedAs { Schedule = 1, Routine = 2, PartialSchedule = 3, Collective = 4 };

/// Adds the controls, and the grid over the dates to disregard, to `parent`.
void CreatePeriodControls(RecordForm& form, Control* parent, TnClientDataSet& disregardedDates);

// Each does nothing without a form.
void ShowFigures(RecordForm* form, const PeriodFigures& figures);
/// Empties the figures, for a record that names no period yet.
void ClearFigures(RecordForm* form);
void ShowSalary(RecordForm* form, double salary);
void ShowSituation(RecordForm* form, const Value& situation);
void ShowCalculatedAs(RecordForm* form, CalculatedAs origin);

}  // namespace folha::vacation
