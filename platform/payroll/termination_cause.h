#pragma once

#include "platform/core/date.h"

namespace folha {

/// Checks a cause of termination against the period in which eSocial accepts its reason code.
struct TnPylUtilRescisaoESocialMotivo {
  /// Throws when the date lies outside that period.
  void VerificarVigenciaMotivoESocial() const;

  Date date;
  int cause = 0;
};

}  // namespace folha
