#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/termination_rules.h"

namespace folha::term {

/// A numbered field of the form.
struct FormField {
  int number = 0;
  std::string caption;
};

struct TermEvent {
  int code = 0;
  std::string description;
  int type = 0;
  int homolognet = 0;
  std::string structure;
  int referenceKind = 0;
  double rate = 0;  ///< The percentage of a premium, such as that of overtime.
  double base = 0;
  double reference = 0;
  double value = 0;
};

/// An event of a vacation that was due when the contract ended.
struct OverdueEvent : TermEvent {
  std::string period;  ///< Its acquisition period in words; empty when that is unknown.
};

/// What a collective agreement added to one event.
struct Difference : TermEvent {
  int instrument = 0;
};

/// The percentages paid for unhealthy and for dangerous work.
struct Premiums {
  double insalubrity = 0;
  double danger = 0;
};

/// All that the items of one form are made from. The captions leave out what a form does not know.
struct Termination {
  int company = 0;
  int contract = 0;
  Date date;
  int unit = folha_hora_dia::kHoras;
  double balanceDays = 0;
  double absences = 0;
  std::string vacationTwelfths;
  std::optional<int> twelfths13;
  std::optional<double> noticeDays;
  std::optional<Premiums> premiums;
  /// Overdue vacations are shown as their receipts have them, not as the termination's events do.
  bool overdueFromReceipts = true;

  std::vector<TermEvent> events;      ///< By rate, then by code.
  std::vector<OverdueEvent> overdue;  ///< By period, then by code.
  std::vector<Difference> differences;
};

}  // namespace folha::term
