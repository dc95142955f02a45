#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/payroll/calculation/contract.h"
#include "platform/payroll/calculation/event_catalogue.h"

namespace folha::calculation {

struct Amounts {
  double value = 0;
  double reference = 0;
  double base = 0;
};

/// The part of a whole that lies between two fractions of it, rounded so that adjoining parts add up.
double PartBetween(double whole, double from, double to, int decimals = 2);

/// The events of one payslip, vacation receipt or termination while they are worked out.
class PaySheet {
 public:
  /// How much of a sheet goes to one class type or service taker, relative to the others.
  struct Weight {
    double money;
    double hours;
  };
  struct AlimonyPaid {
    int event;
    int beneficiary;
    double value;
  };
  struct Note {
    int event;
    std::string text;
  };

  /// Both must outlive it.
  PaySheet(const EventCatalogue& events, const Contract& contract) : events_(events), contract_(contract) {}

  const Contract& Employee() const { return contract_; }
  const EventKind& Kind(int event) const { return events_[event]; }
  const std::map<int, Amounts>& Lines() const { return lines_; }
  /// Zeros when the sheet lacks the event.
  Amounts operator[](int event) const;

  /// Adds to an event, rounded to cents. An event without value and base is left out.
  void Add(int event, Amounts amounts);
  /// Adds a typed event (CODIGOEVENTO, REFEREVENTO, VALOREVENTO): its value, or what its reference is worth.
  void AddTyped(const TnClientDataSet& row);
  /// The earnings less the deductions of one `tributacao`.
  double Base(int taxation) const;
  /// Adds the totals. Deductions that exceed the earnings are made good, so the net value is never negative.
  void Close();

  /// The closed sheet in as many closed parts as there are weights; each event adds up to its whole.
  std::vector<PaySheet> Split(const std::vector<Weight>& weights) const;

  /// Stored as the base of the net value.
  int dependants = 0;
  std::vector<AlimonyPaid> alimonies;
  std::vector<PlanFee> planFees;
  std::vector<Note> notes;

 private:
  double Total(int type) const;
  double Net() const;
  void SetTotals();

  const EventCatalogue& events_;
  const Contract& contract_;
  std::map<int, Amounts> lines_;
};

}  // namespace folha::calculation
