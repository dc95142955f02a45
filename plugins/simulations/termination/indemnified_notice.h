#pragma once

#include "platform/core/date.h"

namespace folha::simulations {

/// The part of an employee's prior notice that is left to indemnify after the days worked.
struct TnCalculoDiasAvisoIndenizado {
  /// Negative when more days were worked than the union's rule asks for.
  int CalcularDiasAvisoPrevioIndenizado() const;

  int company = 0;
  int contract = 0;
  Date noticeDate;
  int daysWorked = 0;
};

}  // namespace folha::simulations
