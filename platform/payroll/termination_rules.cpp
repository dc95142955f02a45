#include "platform/payroll/termination_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha {
namespace {

/// The days of a month that earn its twelfth of the 13th salary.
constexpr int kDaysPerTwelfth = 15;

/// The months of the termination's year that leaves of those kinds cover for long enough to earn a twelfth.
int TwelfthsOnLeave(int company, int contract, Date termination, std::initializer_list<int> kinds) {
  const Date newYear(termination.Year(), 1, 1);
  const Cursor leaves = ExecutarSQL("Afastamento04", Values{company, contract, termination, newYear});

  std::array<int, kTwelfthsInAYear> daysByMonth{};
  for (const TnClientDataSet& leave : *leaves) {
    if (std::ranges::find(kinds, leave["TipoSit"].AsInteger()) == kinds.end()) continue;
    const Date end = leave["DataTermino"].AsDate();
    const Date last = end.IsZero() ? termination : std::min(end, termination);
    for (Date day = std::max(leave["DataAfast"].AsDate(), newYear); day <= last; ++day) {
      ++daysByMonth[day.Month() - 1];
    }
  }
  return static_cast<int>(
      std::ranges::count_if(daysByMonth, [](int days) { return days >= kDaysPerTwelfth; }));
}

}  // namespace

int PegarFolhaHoraDia(int companyUnit, int salaryType) {
  const bool inDays = companyUnit == folha_hora_dia::kDias && !tipo_salario::IsHourly(salaryType);
  return inDays ? folha_hora_dia::kDias : folha_hora_dia::kHoras;
}

int PegarCargaHoraDiaria(int company, int contract, Date date) {
  return QueryValue("FuncEscala05", {company, contract, date}).AsInteger();
}

double PegarDiasFaltas(TnClientDataSet& events, int unit, int dailyMinutes) {
  const ScopedBookmark position(events);
  double absent = 0;
  for (const TnClientDataSet& event : events) {
    if (EstruturaDeFalta(event["CodigoEstrut"].View())) absent += event["ReferEvento"].AsFloat();
  }
  return RoundValor(unit == folha_hora_dia::kHoras ? Dividir(absent, dailyMinutes) : absent);
}

Date CalcularDataInicialRescisao(Date termination, Date admission) {
  return std::max(termination.FirstOfMonth(), admission);
}

int AvosLicMat(int company, int contract, Date termination) {
  return TwelfthsOnLeave(company, contract, termination,
                         {tipo_situacao::kLicencaMaternidade, tipo_situacao::kProrrogacaoMaternidade});
}

int AvosLicMatDedGPS(int company, int contract, Date termination) {
  return TwelfthsOnLeave(company, contract, termination, {tipo_situacao::kLicencaMaternidade});
}

}  // namespace folha
