#pragma once

#include "platform/report/parameters.h"

namespace folha::term {

/// Enables, disables and fills the editors of a simulated term's form after one of its parameters changed.
void ApplyFormRules(TnpqPowerParam& form, const TnpqParamItem& changed);

}  // namespace folha::term
