#pragma once

#include <vector>

#include "platform/payroll/company.h"
#include "plugins/pay_envelope/detail_lines.h"
#include "plugins/pay_envelope/references.h"
#include "plugins/pay_envelope/teacher.h"

namespace folha::envelope {

/// The walk over the current employee's events: which get a line, what follows each, and in which cell.
class EventLines {
 public:
  EventLines(const Options& options, const Employee& employee, const DetailLines& details,
             References& references, const TnPylEventoEmpUtil& companyEvents);

  /// Every printable event, once. A service taker's envelope has no detail lines.
  std::vector<Block> Compose(const Events& events, const Teacher& teacher, bool ofTaker);

 private:
  /// The printable events, in the order of their lines.
  Events Printable(const Events& events) const;
  Line PreencherLinhaEvento(const Event& event);
  Lines WithDetails(const Events& events, bool ofTaker);
  /// A block for each lesson type, and a last one for the events that no type has a share of.
  std::vector<Block> ByLessonType(const Events& events, const Teacher& teacher);
  /// Whether the teacher's event is shown as one plain line.
  bool IsIndivisible(const Event& event) const;

  const Options& options_;
  const Employee& employee_;
  const DetailLines& details_;
  References& references_;
  const TnPylEventoEmpUtil& companyEvents_;
};

/// Whether the employee's events are listed by lesson type.
bool DetalharProfessor(const Options& options, const Teacher& teacher, bool ofTaker);

}  // namespace folha::envelope
