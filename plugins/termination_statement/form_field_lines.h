#pragma once

#include <span>
#include <string>

#include "platform/payroll/company.h"
#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/employee_totals.h"
#include "plugins/termination_statement/event_group.h"

namespace folha::statement {

/// Prints the cells of one termination's form fields, each with the events that went into it.
class FormFieldLines {
 public:
  FormFieldLines(Context& context, const Termination& termination, const TnPylEventoEmpUtil& companyEvents,
                 EmployeeTotals& totals);

  /// `mode` says whether the cell's events are a teacher's class lines, and how those are listed.
  void ImprimirRubrica(const TSubItem& cell, const std::string& caption, TeacherSplit mode);

 private:
  void PrintHeading(const std::string& caption);
  void PrintClassLinesOfEvent(std::span<const TEventoUtilizado> shares, bool several);
  void Count(const TEventoUtilizado& event);
  /// A line that stands alone is bold, since no subtotal follows it.
  void PrintLine(const TEventoUtilizado& event, Line line, bool bold);

  Context& context_;
  const Termination& termination_;
  const TnPylEventoEmpUtil& companyEvents_;
  EmployeeTotals& totals_;
  EventGroup group_;
};

}  // namespace folha::statement
