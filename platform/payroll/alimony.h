#pragma once

#include "platform/core/date.h"

namespace folha {

struct AlimonyPercentages {
  double ofPay = 0;
  double ofFgts = 0;
};

/// The shares that the court orders in force on that date take together. A fixed amount is no share of pay.
AlimonyPercentages PegarPensaoJudicialPercentual(int company, int contract, Date date);

}  // namespace folha
