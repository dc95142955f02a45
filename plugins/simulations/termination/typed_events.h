#pragma once

#include "platform/data/data_module.h"
#include "platform/payroll/event_reference.h"
#include "platform/report/parameters.h"

namespace folha::simulations {

/// Whether what is typed for an event is a reference (hours, days, a count) to be priced, or else a value.
bool IsTypedAsReference(int procedure, int referenceKind);

/// The events, up to twenty, that the user has typed into the form for the simulated termination.
class TypedEvents {
 public:
  explicit TypedEvents(TnpqPowerParam& form) : form_(form) {}

  /// Posts and applies each event that has both its code and its amount; throws when one is refused.
  void PostFor(const TnClientDataSet& termination);

 private:
  void Post(const TnClientDataSet& termination, int event, const std::string& amount);
  std::string FormatReference(int event, const std::string& typed);

  TnpqPowerParam& form_;
  ModuleHandle<TnDMClientDataSet> module_;
  TpylOMascEvento masks_;
};

}  // namespace folha::simulations
