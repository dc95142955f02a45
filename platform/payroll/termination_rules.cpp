/*
 * Answers separate questions of a termination's calculation: the unit of references, the daily
 * workload, the days of absence, the first day paid and the twelfths earned on maternity leave.
 * The functions share no state; each works from its arguments and, for some, a query.
 */
#include "platform/payroll/termination_rules.h"

#include <algorithm>
#include <array>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "platform/payroll/event_reference.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha {

int PegarFolhaHoraDia(int companyUnit, int salaryType) {
  const bool inDays = companyUnit == folha_hora_dia::kDias && !tipo_salario::IsHourly(salaryType);
  return inDays ? folha_hora_dia::kDias : folha_hora_dia::kHoras;
}

int PegarCargaHoraDiaria(int company, int contract, Date date) {
  return QueryValue("FuncEscala05", {company, contract, date}).AsInteger();
}

double PegarDiasFaltas(TnClientDataSet& events, int dailyMinutes) {
  // The loop below moves the data set's cursor, and the bookmark puts it back on leaving.
  const ScopedBookmark position(events);
  TpylOMascEvento kinds;
  double days = 0;
  for (const TnClientDataSet& event : events) {
    if (!EstruturaDeFalta(event["CodigoEstrut"].View())) continue;
    const double reference = event["ReferEvento"].AsFloat();
    const bool hours =
        kinds.GetReferEventExMask(event["CodigoEvento"].AsInteger()) == tipo_referencia::kHoras;
    // The reference is divided by minutes, so one in hours must be held in minutes: 960 over a day
    // of 480 makes 2 days.
    days += hours ? Dividir(reference, dailyMinutes) : reference;
  }
  return RoundValor(days);
}

Date CalcularDataInicialRescisao(Date termination, Date admission) {
  return std::max(termination.FirstOfMonth(), admission);
}

int AvosLicMat(int company, int contract, Date termination) {
  const Date newYear(termination.Year(), 1, 1);
  const Cursor leaves = ExecutarSQL("Afastamento04", Values{company, contract, termination, newYear});

  // Days are summed by month across leaves before the threshold is applied, so two short leaves in
  // one month can together earn its twelfth.
  std::array<int, kTwelfthsInAYear> daysByMonth{};
  for (const TnClientDataSet& leave : *leaves) {
    if (leave["TipoSit"].AsInteger() != tipo_situacao::kLicencaMaternidade) continue;
    const Date end = leave["DataTermino"].AsDate();
    const Date last = end.IsZero() ? termination : std::min(end, termination);
    // A leave begun in an earlier year counts only from 1 January, which keeps the month index
    // within a single year.
    for (Date day = std::max(leave["DataAfast"].AsDate(), newYear); day <= last; ++day) {
      ++daysByMonth[day.Month() - 1];
    }
  }
  return static_cast<int>(
      std::ranges::count_if(daysByMonth, [](int days) { return days >= kDaysThatMakeAMonth; }));
}

}  // namespace folha
