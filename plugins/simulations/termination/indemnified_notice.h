#pragma once

#include "platform/core/date.h"

namespace folha::simulations {

/// The part of an employee's prior notice that is left to indemnify, or to deduct, after the days worked.
struct TnCalculoDiasAvisoIndenizado {
  /// Negative when more days were worked than the notice asks for; 0 for a cause that brings no notice.
  int CalcularDiasAvisoPrevioIndenizado() const;

  int company = 0;
  int contract = 0;
  Date noticeDate;
  int daysWorked = 0;
  /// Tells whose notice it is: the employer's for a dismissal, the employee's for a resignation.
  int cause = 0;
};

}  // namespace folha::simulations
