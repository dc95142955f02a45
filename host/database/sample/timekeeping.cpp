#include <algorithm>
#include <map>
#include <span>

#include "host/database/sample/topics.h"
#include "platform/payroll/hourly_wage.h"
#include "platform/payroll/timekeeping/query_calculation.h"

namespace folha::host::sample {
namespace {

constexpr int kHalfHour = kMinutesPerHour / 2;

/// The days of the last month on which an employee is neither away nor on leave.
struct DaysAtHand {
  std::vector<Date> working;
  std::vector<Date> resting;
};

DaysAtHand SortDays(const TpylOPreCalculo& calendar) {
  DaysAtHand days;
  for (int index = 1; const TDadosPreCalc* day = calendar.GetDados(index, 0); ++index) {
    if (day->situation != tipo_situacao::kTrabalhando) continue;
    if (day->dayType == DayType::Normal) days.working.push_back(day->date);
    if (day->dayType == DayType::WeeklyRest || day->dayType == DayType::HolidayOnRest) {
      days.resting.push_back(day->date);
    }
  }
  return days;
}

int MinutesPaid(const Employee& employee, int code) {
  const std::vector<TypedEvent> events = VariablePayOf(employee, LastMonth());
  const auto event = std::ranges::find(events, code, &TypedEvent::code);
  return event == events.end() ? 0 : event->reference.AsInteger();
}

/// Each stretch a minute or two early or late. The evening shift does its overtime beforehand and leaves on
/// time, so that its night hours stay as scheduled.
std::vector<Stretch> WorkingDay(const Employee& employee, Date day, std::vector<Stretch> hours,
                                int overtime) {
  const bool evening = employee.Has(kNightWork);
  for (Stretch& stretch : std::span(hours).first(evening ? 1 : hours.size())) {
    const int late = Pick(employee.contract + stretch.entry, day.Serial(), 5) - 2;
    stretch = {stretch.entry + late, stretch.exit + late};
  }
  if (evening) {
    hours.front().entry -= overtime;
  } else {
    hours.back().exit += overtime;
  }
  return hours;
}

/// A morning, and after lunch whatever is left.
std::vector<Stretch> WorkedRestDay(int minutes) {
  constexpr Stretch kMorning{8 * kMinutesPerHour, 12 * kMinutesPerHour};
  constexpr int kAfternoon = 13 * kMinutesPerHour;
  const int left = minutes - (kMorning.exit - kMorning.entry);
  if (left <= 0) return {{kMorning.entry, kMorning.entry + minutes}};
  return {kMorning, {kAfternoon, kAfternoon + left}};
}

Rows PunchesOf(const Employee& employee, const DaysAtHand& days, const WorkWeek& week) {
  Rows punches;
  const auto punch = [&](Date day, const std::vector<Stretch>& hours) {
    for (const Stretch& stretch : hours) {
      for (const int time : {stretch.entry, stretch.exit}) {
        punches.push_back({employee.company, employee.contract, day, time});
      }
    }
  };

  int halfHours = MinutesPaid(employee, evento::kHorasExtras50) / kHalfHour;
  for (int daysLeft = static_cast<int>(days.working.size()); const Date day : days.working) {
    const int today = halfHours / daysLeft--;
    halfHours -= today;
    punch(day, WorkingDay(employee, day, week.at(day.DayOfWeek()).hours, today * kHalfHour));
  }
  if (const int minutes = MinutesPaid(employee, evento::kHorasExtras100); minutes > 0) {
    punch(days.resting.at(0), WorkedRestDay(minutes));
  }
  return punches;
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
    for (const auto& [month, day, name] : kFixed) {
      rows.push_back({kHolidayTable, Date(goodFriday.Year(), month, day), name});
    }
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

    const DaysAtHand days =
        SortDays(calculation.Executar({employee.company, employee.contract, first, last}));
    InsertRows("BATIDAPONTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATA, HORA",
               PunchesOf(employee, days, weeks[employee.schedule]));
  }
  InsertRows("CONTROLEPONTODET", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL", collected);
}

}  // namespace folha::host::sample
