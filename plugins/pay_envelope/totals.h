#pragma once

#include "plugins/pay_envelope/events.h"

namespace folha::envelope {

/// A teacher's pay for some lessons; the quotient is the value of a minute.
struct LessonPay {
  double value = 0;
  double minutes = 0;
};

/// What the events of one envelope add up to, in the payroll's own currency.
struct Totals {
  double earnings = 0;
  double deductions = 0;
  double net = 0;
  int dependants = 0;

  double inssBase = 0;       ///< The highest of the month's and the vacation's, which include each other.
  double extraInssBase = 0;  ///< Counted on top of it.
  double inssBase13 = 0;
  double fgtsBase = 0;

  double irrfBase = 0;
  double irrfBaseVacation = 0;
  double irrfBase13 = 0;
  double irrfBaseProfits = 0;
  double irrfRate = 0;
  double simplifiedDeductions = 0;
  double simplifiedNormal = 0;
  double simplified13 = 0;

  LessonPay lessons;
};

Totals CalcularTotais(const Events& events, const Options& options);

}  // namespace folha::envelope
