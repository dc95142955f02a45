#pragma once

#include <string_view>
#include <vector>

#include "platform/data/sql.h"
#include "plugins/pay_envelope/employee.h"
#include "plugins/pay_envelope/options.h"

namespace folha::envelope {

/// One calculated event. Its texts are views into the event query.
struct Event {
  int code = 0;
  int type = 0;
  std::string_view structure;
  std::string_view description;
  int referenceKind = 0;
  double reference = 0;
  double base = 0;
  double value = 0;
  /// The value as its line shows it: in the chosen currency, converted together with the other lines of its
  /// column so that they add up to the column's total.
  double shown = 0;
  double wholeBase = 0;         ///< The employee's, where `base` is a service taker's share.
  bool hiddenVacation = false;  ///< Kept off the envelope as part of a vacation receipt.
};

using Events = std::vector<Event>;

enum class TTipoEv {
  evProv,
  evDesc,
  evBase,
  evZerado,  ///< An earning or deduction without a positive value.
};

TTipoEv ClassificarEvento(const Event& event);
bool IsDeduction(const Event& event);
/// Whether the event gets a line.
bool IsPrintable(const Event& event, const Options& options);
/// Whether the event is the simplified deduction of an income-tax base.
bool IsSimplifiedDeduction(const Event& event);
/// Whether there is something to pay, or a reason to hand out an envelope all the same.
bool HasNetValue(const Events& events);

/// Sets what each event's line shows, at `quotation` reais for a unit of the chosen currency.
void ConvertEvents(Events& events, const Options& options, double quotation);

/// Reads one employee after another from the event query.
class EventReader {
 public:
  EventReader(TnClientDataSet& query, const Options& options);

  /// The employee's events in the order of the query.
  Events Read(const Employee& employee);

 private:
  struct Fields;

  TnClientDataSet& query_;
  const Fields& fields_;
  const Options& options_;
};

}  // namespace folha::envelope
