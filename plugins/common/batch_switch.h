#pragma once

#include "platform/report/parameters.h"

// `pComLote` tells whether terminations are selected by batch. It follows `pLote`, and is never typed.

namespace folha {

/// Keeps the switch, where the form has it, away from the user.
inline void HideBatchSwitch(TnpqPowerParam& form) {
  if (TnpqParamItem* withBatch = form.ParamUnCheck("pComLote")) {
    withBatch->SetVisible(false);
    withBatch->SetEnabled(false);
  }
}

inline void SetBatchSwitch(TnpqPowerParam& form, bool batch) {
  if (form.ParamExists("pComLote")) form.SetValues("pComLote", batch ? "1" : "0");
}

}  // namespace folha
