/*
 * Reduces an envelope's events to one Totals in a single pass. Codes from kPrimeiroTotal up are
 * the payroll's own total events and supply earnings, deductions and net; lower codes supply the
 * bases, the rates and the lesson pay. Simplified deductions are picked out before that split, so
 * they count on either side of it.
 */
#include "plugins/pay_envelope/totals.h"

#include <algorithm>
#include <span>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"

namespace folha::envelope {
namespace {

void Raise(double& highest, double value) { highest = std::max(highest, value); }

void CapturarIRRFSimplificado(const Event& event, Totals& totals) {
  if (!IsSimplifiedDeduction(event)) return;
  totals.simplifiedDeductions += event.value;
  if (event.structure == estrut::kDeducaoSimplificada) totals.simplifiedNormal = event.value;
  if (event.structure == estrut::kDeducaoSimplificada13) totals.simplified13 = event.value;
}

void AcumularTotaisGerais(const Event& event, Totals& totals) {
  switch (event.code) {
    case evento::kLiquido:
      totals.net += event.value;
      // The net event carries the number of dependants in its base field.
      totals.dependants = RoundToInt(TruncateValor(event.base, 0));
      break;
    case evento::kTotalProventos:
    case evento::kTotalVantagens: totals.earnings += event.value; break;
    case evento::kTotalDescontos: totals.deductions += event.value; break;
  }
}

void AddLessonPay(const Event& event, HourValue rule, LessonPay& kept) {
  if (rule == HourValue::Average) {
    kept.value += event.value;
    kept.minutes += event.reference;
    return;
  }
  // Before the first lesson the kept rate is 0/0, which loses every comparison.
  const double keptRate = kept.value / kept.minutes;
  const double rate = event.value / event.reference;
  // The negated comparisons let the first lesson in through that failed comparison. At equal rates
  // the earlier lesson stays, and under Lowest a kept value of zero gives way to the next lesson.
  if ((rule == HourValue::Lowest && (!(keptRate <= rate) || kept.value == 0)) ||
      (rule == HourValue::Highest && !(keptRate >= rate))) {
    kept = {event.value, event.reference};
  }
}

void AddBase(const Event& event, const Options& options, Totals& totals) {
  const auto is = [&](std::span<const std::string_view> list) {
    return estrut::Contains(list, event.structure);
  };
  // The income tax is worked out on the whole pay, whatever a service taker's share of it.
  const auto raiseIrrf = [&](double& base) {
    Raise(base, event.wholeBase);
    Raise(totals.irrfRate, event.reference);
  };

  // The chain puts an event in one base at most, so the order of the tests decides. Raised bases
  // keep the highest figure, so 1000 and 1500 give 1500, while added ones would give 2500.
  if (is(estrut::kBasesInss)) {
    Raise(totals.inssBase, event.base);
  } else if (event.structure == estrut::kBaseInssAdicional) {
    totals.extraInssBase += event.base;
  } else if (is(estrut::kBasesInss13)) {
    totals.inssBase13 += event.base;
  } else if (is(estrut::kBasesFgts) || is(estrut::kBasesFgts13)) {
    totals.fgtsBase += event.base;
  } else if (event.structure == estrut::kIrrf) {
    raiseIrrf(totals.irrfBase);
  } else if (options.vacationEvents && estrut::IsIrrfFerias(event.structure)) {
    raiseIrrf(totals.irrfBaseVacation);
  } else if (event.structure == estrut::kIrrf13) {
    raiseIrrf(totals.irrfBase13);
  } else if (is(estrut::kBasesIrrfLucros)) {
    totals.irrfBaseProfits += event.wholeBase;
  } else if (is(estrut::kAulas)) {
    AddLessonPay(event, options.hourValue, totals.lessons);
  }
}

void AcumularTotais(const Event& event, const Options& options, Totals& totals) {
  AddBase(event, options, totals);
  // The payroll's total events still include hidden vacation events, so these are taken off again:
  // total earnings of 3000 with 500 hidden show 2500. The sum may dip below zero until the total
  // event arrives, whichever comes first.
  if (!event.hiddenVacation) return;
  if (tipo_evento::IsEarning(event.type)) totals.earnings -= event.value;
  if (event.type == tipo_evento::kDesconto) totals.deductions -= event.value;
}

}  // namespace

Totals CalcularTotais(const Events& events, const Options& options) {
  Totals totals;
  for (const Event& event : events) {
    CapturarIRRFSimplificado(event, totals);
    if (event.code < evento::kPrimeiroTotal) {
      AcumularTotais(event, options, totals);
    } else {
      AcumularTotaisGerais(event, totals);
    }
  }
  return totals;
}

}  // namespace folha::envelope
