#pragma once

#include <optional>

#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/employee_totals.h"
#include "plugins/termination_statement/event_details.h"
#include "plugins/termination_statement/event_group.h"
#include "plugins/termination_statement/form_items.h"
#include "plugins/termination_statement/teachers.h"

namespace folha::statement {

/// One walk over a termination's events, or over one class type's share of them.
class EventLines {
 public:
  /// In the HomologNet order, `formItems` tell the events that the fields leave out.
  EventLines(Context& context, const Termination& termination, const TeacherDetail& teacher,
             EmployeeTotals& totals, const FormItems* formItems = nullptr);

  /// Prints the events in groups, by classification or by form field.
  void ImprimirPorClassificacao(Ordering ordering, EventDetails& details);
  /// Closes the HomologNet order with the events that have no place on the form.
  void PrintUnlisted();
  /// Takes the termination's stored totals of the events listed in that order (all, in the HomologNet
  /// order), which a walk by class type leaves out since each class type holds only a share of them.
  void AddStoredTotals(std::optional<Ordering> ordering);

 private:
  /// An event as this walk counts it: in the run's currency, and only the share of its class type.
  struct Figures {
    double reference = 0;
    double value = 0;
  };

  Figures FiguresOf(const EventRow& event) const;
  bool NaoListado(const EventRow& event) const;
  bool InFgtsBlock(const EventRow& event) const;
  bool GetsLine(const EventRow& event, Figures figures) const;
  bool IsSkippedForTeacher(const EventRow& event) const;
  /// Whether this walk counts the stored totals as it goes: a walk by class type sees only its share.
  bool CountsTotals() const { return !teacher_.DetalhaProfessorPorTipoAula(); }
  void OpenGroup(std::optional<KeepTogether>& group);
  /// Prints the group's subtotal, which keeps the last line with it.
  void CloseGroup(std::optional<KeepTogether>& group);

  void ImprimirEvento(const EventRow& event, EventDetails& details);
  void ImprimirEventoNaoListado(const EventRow& event);

  Line LineOf(const EventRow& event, bool withAmount) const;
  void PrintClassLines(const EventRow& event, Figures figures);
  void ImprimirEventoProfPorEvento(const EventRow& event, Figures figures);
  void ImprimirEventoProfPorTipoAula(const EventRow& event, Figures figures);
  void PrintClassLine(const EventRow& event, Figures figures, const ClassLine& share, Line line);

  Context& context_;
  const Termination& termination_;
  const TeacherDetail& teacher_;
  EmployeeTotals& totals_;
  const FormItems* formItems_;
  EventGroup group_;
};

/// Whether events of that classification are a rate on a base, which their line then shows.
bool ShowsBase(int classification);

}  // namespace folha::statement
