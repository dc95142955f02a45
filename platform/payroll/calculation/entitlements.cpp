#include "platform/payroll/calculation/entitlements.h"

#include <algorithm>

#include "platform/payroll/codes.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha::calculation {
namespace {

constexpr std::string_view kPeriods = R"(
    SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, DIASABONO
      FROM PERIODOAQUIS
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR = :contract AND DATAINICIAL <= :day
     ORDER BY DATAINICIAL)";

ServedPeriod CountingRules(const Contract& contract, Date day) {
  const Cursor rules =
      ExecutarSQL("Convencao01", {PegarCodigoSindicato(contract.company, contract.code, day), day});
  if (rules->IsEmpty()) return {};
  return {.counting = (*rules)["CONTRPERAQUIS"].AsInteger(),
          .daysPerTwelfth = DaysThatEarnATwelfth((*rules)["DIASAVOFERIAS"])};
}

/// The twelfths from `first` through `last`, when counting starts afresh on `next`.
int Twelfths(ServedPeriod rules, Date first, Date next, Date last) {
  const auto between = [&](Date from, Date to) {
    rules.first = from;
    rules.last = to;
    return from <= to ? CalcularAvosFerias(rules) : 0;
  };
  return between(first, std::min(last, next - 1)) + between(next, last);
}

/// The periods still to be settled, each with the days already had as a negative balance. A period that has
/// lost its vacation ends on the eve of the return, and those after it count from the return; the stored
/// open periods that no longer fit are `superseded`.
std::vector<PeriodDue> OpenPeriods(const Contract& contract, Date termination,
                                   std::vector<Date>& superseded) {
  std::vector<PeriodDue> periods;
  Date next = YearsAfter(contract.admission, YearsReached(contract.admission, termination));
  bool recounted = false;
  const auto settle = [&](PeriodDue period) {
    next = period.last + 1;
    const auto lost =
        VacationLostIn(contract.company, contract.code, period.first, std::min(period.last, termination));
    if (lost) {
      period.situation = lost->situation;
      period.last = lost->LastDay(period.last);
      period.days = 0;
      // While the leave runs on, no new period has begun.
      next = lost->returnDay.IsZero() ? termination + 1 : lost->returnDay;
      recounted = true;
    }
    periods.push_back(period);
  };

  const Cursor rows = ExecutarSQL(kPeriods, {contract.company, contract.code, termination});
  for (const auto& row : *rows) {
    const Date first = row["DATAINICIAL"].AsDate();
    const bool open =
        row["SITPERIODO"] == sit_periodo::kAberto || row["SITPERIODO"] == sit_periodo::kQuitadoRescisao;
    if (recounted && first != next) {
      if (open) superseded.push_back(first);
      continue;
    }
    // Those that an earlier calculation of this termination settled are settled again.
    if (!open) {
      next = row["DATAFINAL"].AsDate() + 1;
      continue;
    }
    settle({.first = first,
            .last = row["DATAFINAL"].AsDate(),
            .days = -row["DIASJAPAGOS"].AsFloat() - row["DIASABONO"].AsFloat()});
  }
  while (next <= termination) settle({next, FullPeriodEnd(next)});
  return periods;
}

}  // namespace

VacationsDue::VacationsDue(const Contract& contract, Date termination, Date noticeEnd) {
  periods = OpenPeriods(contract, termination, superseded);
  const ServedPeriod rules = CountingRules(contract, termination);
  for (PeriodDue& period : periods) {
    const Date served = std::min(period.last, termination);
    period.overdue = period.last <= termination;
    period.absences = DiasAfastamento(contract.company, contract.code, period.first, served).absences;
    const bool lost = period.situation != sit_periodo::kQuitadoRescisao;
    period.twelfths = lost ? 0 : Twelfths(rules, period.first, period.last + 1, served);

    const VacationRight right = DiasDirFerias(contract.company, contract.code, period.absences, period.first);
    const double earned = lost             ? 0
                          : period.overdue ? right.grantedDays
                                           : PegarDiasDireitoFerias(right, period.twelfths);
    period.days = std::max(0.0, period.days + earned);
    if (!period.overdue) proportionalTwelfths = period.twelfths;
    if (period.last >= termination) {
      daysOfNotice = (Twelfths(rules, period.first, period.last + 1, noticeEnd) - period.twelfths) *
                     right.daysPerTwelfth;
    }
  }
}

int TwelfthsOf13thSalary(const Contract& contract, Date termination, Date last) {
  const Date january(termination.Year(), 1, 1);
  return Twelfths({.counting = contagem_avos::kCalendario}, std::max(january, contract.admission),
                  january.AddYears(1), last);
}

}  // namespace folha::calculation
