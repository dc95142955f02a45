#include "host/database/sample/topics.h"
#include "platform/payroll/timekeeping/query_calculation.h"

namespace folha::host::sample {
namespace {

constexpr int kHolidayTable = 1;
constexpr int kLongDayExtra = 90;

/// The scheduled times, a minute or two off; those who work overtime stay longer once a week.
void AddDayPunches(const Employee& employee, Date day, const ScheduleDay& scheduled, Rows& punches) {
  const auto punch = [&](int time) {
    punches.push_back({employee.company, employee.contract, day,
                       time + Pick(employee.contract + time, day.Serial(), 5) - 2});
  };
  const bool longDay = employee.Has(kOvertime) && day.Day() % 7 == 2;
  for (const Stretch& stretch : scheduled.hours) {
    punch(stretch.entry);
    punch(stretch.exit + (longDay && &stretch == &scheduled.hours.back() ? kLongDayExtra : 0));
  }
}

}  // namespace

void AddHolidays() {
  struct Holiday {
    int month;
    int day;
    std::string_view name;
  };
  constexpr Holiday kFixed[] = {
      {1, 1, "Confraternização Universal"},
      {4, 21, "Tiradentes"},
      {5, 1, "Dia do Trabalho"},
      {9, 7, "Independência do Brasil"},
      {10, 12, "Nossa Senhora Aparecida"},
      {11, 2, "Finados"},
      {11, 15, "Proclamação da República"},
      {11, 20, "Dia da Consciência Negra"},
      {12, 25, "Natal"},
  };
  Rows rows;
  for (const Date goodFriday : {Date(2024, 3, 29), Date(2025, 4, 18), Date(2026, 4, 3)}) {
    rows.push_back({kHolidayTable, goodFriday, "Paixão de Cristo"});
    for (const auto& [month, day, name] : kFixed)
      rows.push_back({kHolidayTable, Date(goodFriday.Year(), month, day), name});
  }
  InsertRows("FERIADO", "CODIGOTABFERIADO, DATA, DESCRFERIADO", rows);
}

void AddPunches(const Staff& staff) {
  TCalculoConsulta calculation;
  std::map<int, WorkWeek> weeks;
  Rows collected;
  for (const Employee& employee : staff) {
    const Date first = std::max(LastMonth(), employee.admission);
    const Date last = employee.dismissal.IsZero() ? LastMonth().LastOfMonth() : employee.dismissal;
    collected.push_back({employee.company, employee.contract, first, last});
    if (!weeks.contains(employee.schedule)) weeks[employee.schedule] = LoadWorkWeek(employee.schedule);

    const TpylOPreCalculo& days = calculation.Executar({employee.company, employee.contract, first, last});
    Rows punches;
    for (int index = 1; const TDadosPreCalc* day = days.GetDados(index, 0); ++index) {
      if (day->situation != tipo_situacao::kTrabalhando || day->dayType != DayType::Normal) continue;
      AddDayPunches(employee, day->date, weeks[employee.schedule][day->date.DayOfWeek()], punches);
    }
    InsertRows("BATIDAPONTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATA, HORA", punches);
  }
  InsertRows("CONTROLEPONTODET", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL", collected);
}

}  // namespace folha::host::sample
