#pragma once

#include "platform/data/data_module.h"
#include "platform/payroll/event_reference.h"
#include "platform/report/parameters.h"

namespace folha::simulations {

/// Whether what is typed for an event is a reference (hours, days, a count) to be priced, or else a value.
bool IsTypedAsReference(int procedure, int referenceKind);

/// What is posted for an event, read from what was typed for it: a reference, as the text of the number
/// stored, or else a value.
struct TypedAmount {
  bool isReference = false;
  std::string reference;
  double value = 0;
};
/// Throws EConvertError, quoting the text, when it is no number, nor hours for a reference in hours.
TypedAmount ReadTypedAmount(int procedure, int referenceKind, std::string_view typed);

/// Refuses, under the name of the value's parameter, a value that the form holds for the pair of `left` (an
/// event's code or value) and that the event could not take. A pair that is not whole is never posted.
void CheckTypedAmount(TnpqPowerParam& form, const TnpqParamItem& left);

/// The events, up to twenty, that the user has typed into the form for the simulated termination.
class TypedEvents {
 public:
  explicit TypedEvents(TnpqPowerParam& form) : form_(form) {}

  /// Posts and applies each event that has both its code and its amount; throws when one is refused.
  void PostFor(const TnClientDataSet& termination);

 private:
  void Post(const TnClientDataSet& termination, int event, const std::string& amount);

  TnpqPowerParam& form_;
  ModuleHandle<TnDMClientDataSet> module_;
};

}  // namespace folha::simulations
