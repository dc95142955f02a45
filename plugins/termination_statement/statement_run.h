/*
 * Prints each termination as a sequence of blocks: employee header, event lines, totals, FGTS, the
 * optional demonstrations and the differences. The ordering picks one of two listings, by
 * HomologNet form field or by classification. The blocks share one Context, whose currency is set
 * anew for each termination before they print.
 */
#pragma once

#include <vector>

#include "platform/payroll/company.h"
#include "plugins/termination_statement/average_view.h"
#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/differences.h"
#include "plugins/termination_statement/employee_totals.h"
#include "plugins/termination_statement/event_details.h"
#include "plugins/termination_statement/fgts_block.h"
#include "plugins/termination_statement/form_items.h"
#include "plugins/termination_statement/hours_header.h"
#include "plugins/termination_statement/overdue_vacations.h"
#include "plugins/termination_statement/teachers.h"
#include "plugins/termination_statement/vacation_periods.h"

namespace folha::statement {

/// The walk over the main data set: for each termination and copy, its blocks in their order.
class StatementRun {
 public:
  /// Loads what the blocks read for the whole selection.
  StatementRun(Context& context, Ordering ordering, HoursHeader& hoursHeader);

  /// Prints from the main data set's current row to its end.
  void Print();

 private:
  // Covers HomologNet and whatever enumerators follow it, so their order in Ordering matters.
  bool ByHomologNet() const { return ordering_ >= Ordering::HomologNet; }
  bool ShowsDemonstrations() const { return context_.options.averages || context_.options.absences; }

  void CarregarEventosEmpresa();
  void PrintTermination(const Termination& termination);
  // withDifferences reaches only the HomologNet listing; the listing by classification ignores it.
  void PrintEvents(const Termination& termination, const TeacherDetail& teacher, EmployeeTotals& totals,
                   bool withDifferences);
  void PrintByClassType(const Termination& termination, const TeacherDetail& teacher, EmployeeTotals& totals);
  void ImprimirPorHomologNet(const Termination& termination, const TeacherDetail& teacher,
                             EmployeeTotals& totals, bool withDifferences);
  // The gross and net it returns feed the FGTS block, so it runs before that one.
  GrossAndNet FinalizarTotaisFuncionario(EmployeeTotals& totals);
  void PrintDemonstrations(const Termination& termination, TeacherSplit mode, const EmployeeTotals& totals);

  // Held by reference and written to, so it must outlive the run.
  Context& context_;
  Ordering ordering_;
  HoursHeader& hoursHeader_;
  Teachers teachers_;
  EventDetails details_;
  Differences differences_;
  OverdueVacations overdue_;
  FgtsBlock fgts_;
  AcquisitionPeriods periods_;
  AveragePayments averagePayments_;
  TnPylEventoEmpUtil companyEvents_;
  // Filled only under a HomologNet ordering, and empty otherwise.
  std::vector<FormField> formFields_;
};

}  // namespace folha::statement
