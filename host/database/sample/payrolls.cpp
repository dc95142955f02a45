/*
 * Creates the payroll periods and the events typed into them. AddPayrolls stores the periods
 * first, then collects for each employee the variable pay of the months worked and the entries for
 * the special payrolls. Period codes are computed by PeriodCode on both sides rather than looked
 * up, so month and type have to match.
 */
#include "host/database/sample/topics.h"
#include "platform/payroll/labour_law.h"

namespace folha::host::sample {
namespace {

// 7 hours and 20 minutes, the length of one absence.
constexpr int kMinutesADay = 440;
/// A month with fewer weekdays at work brings no variable pay.
constexpr int kFewestWeekdays = 8;

int WeekdaysAtWork(const Employee& employee, Date month) {
  int days = 0;
  for (Date day = month, last = month.LastOfMonth(); day <= last; ++day) {
    // The condition adds 1 for a day that counts. WeekdayOnOrBefore leaves a weekday as it is and
    // moves other days back, so the comparison drops weekends.
    days += WeekdayOnOrBefore(day) == day && employee.IsEmployedOn(day) && !IsOnVacation(employee, day);
  }
  return days;
}

// On the 5th of the next month, or on the Friday before it.
Date PayDay(Date competence) { return WeekdayOnOrBefore(competence.AddMonths(1) + 4); }

// Limited to employees with variable pay who have no dismissal date. The role VacationAdvance is
// left out as well.
bool AsksFor13thAdvance(const Employee& employee) {
  const bool variablePay = employee.Has(kOvertime) || employee.Has(kNightWork) || employee.Has(kCommission);
  return variablePay && employee.dismissal.IsZero() && employee.role != Role::VacationAdvance;
}

void AddPeriods() {
  Rows rows;
  for (const int company : {1, 2}) {
    const auto add = [&](int type, Date month, Date payment) {
      // The reference month is also the first day of the period. The special payrolls share the
      // last month with a monthly one and are kept apart by the type within the code.
      rows.push_back(
          {company, PeriodCode(month, type), type, month, month, month.LastOfMonth(), payment, payment});
    };
    for (Date month = FirstMonth(); month <= LastMonth(); month = month.AddMonths(1)) {
      add(tipo_calculo::kMensal, month, PayDay(month));
    }
    add(tipo_calculo::kParticipacaoLucros, LastMonth(), LastMonth().LastOfMonth());
    add(tipo_calculo::kAdiantamento13, LastMonth(), LastMonth().LastOfMonth());
  }
  InsertRows(
      "PERIODOCALCULO",
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, "
      "DATAPGTODIRET",
      rows);
}

}  // namespace

std::vector<TypedEvent> VariablePayOf(const Employee& employee, Date month) {
  const int weekdays = WeekdaysAtWork(employee, month);
  // Leaves out the whole month, for example when a vacation takes up most of it.
  if (weekdays < kFewestWeekdays) return {};

  const auto pick = [&](int event, int bound) {
    // The month and the event both enter the salt, so each event has its own draw in each month.
    return Pick(employee.contract, month.Serial() * 1000 + event, bound);
  };
  std::vector<TypedEvent> events;
  if (employee.Has(kOvertime)) {
    // References are in minutes: 30 times 8 to 36 gives 4 to 18 hours in steps of half an hour.
    events.push_back({evento::kHorasExtras50, 30 * (8 + pick(evento::kHorasExtras50, 29))});
    if (pick(evento::kHorasExtras100, 3) == 0) {
      // Added when a draw from three values gives 0, with 4 to 8 whole hours. The second draw uses
      // 0 in place of the event code, to be separate from the one that decided.
      events.push_back({evento::kHorasExtras100, 60 * (4 + pick(0, 5))});
    }
  }
  if (employee.Has(kNightWork)) {
    events.push_back({evento::kAdicionalNoturno, ReducedNightMinutes(kNightMinutes * weekdays)});
  }
  if (employee.Has(kCommission)) {
    // An amount without a reference, from 600.00 to 2,199.99, drawn in cents.
    events.push_back({evento::kComissoes, Value(), (60'000 + pick(evento::kComissoes, 160'000)) / 100.0});
  }
  for (const Date day : AbsencesOf(employee)) {
    if (day.FirstOfMonth() == month) events.push_back({evento::kFaltas, kMinutesADay});
  }
  return events;
}

void AddPayrolls(const Staff& staff) {
  AddPeriods();

  Rows typed;
  for (const Employee& employee : staff) {
    for (Date month = FirstMonth(); month <= LastMonth(); month = month.AddMonths(1)) {
      // The month in which someone leaves before its last day gets no typed events.
      if (!employee.IsEmployedOn(month.LastOfMonth())) continue;
      for (const TypedEvent& event : VariablePayOf(employee, month)) {
        typed.push_back({employee.company, employee.contract, PeriodCode(month), event.code, event.reference,
                         event.value});
      }
    }
    if (AsksFor13thAdvance(employee)) {
      // The reference of this event is a percentage, so 50 asks for half; the value stays null.
      typed.push_back({employee.company, employee.contract,
                       PeriodCode(LastMonth(), tipo_calculo::kAdiantamento13), evento::kAdiantamento13, 50,
                       Value()});
    }
    if (employee.role == Role::ProfitSharing) {
      // Profit sharing is the opposite case: a fixed amount with no reference.
      typed.push_back({employee.company, employee.contract,
                       PeriodCode(LastMonth(), tipo_calculo::kParticipacaoLucros),
                       evento::kParticipacaoLucros, Value(), 12'000});
    }
  }
  InsertRows("MOVIMENTO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, VALOREVENTO",
             typed);
}

}  // namespace folha::host::sample
