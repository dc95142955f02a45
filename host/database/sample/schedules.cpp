/*
 * Stores four work schedules and then their days of the week, joined by the Schedule codes that
 * the jobs in staff.cpp also use. Times of day and lengths of work are both kept in minutes.
 */
#include "host/database/sample/topics.h"
#include "platform/payroll/hourly_wage.h"
#include "platform/payroll/timekeeping/work_schedule.h"

namespace folha::host::sample {
namespace {

// Serves for a clock time, counted from midnight, and for a length: At(7, 20) is 440 in either
// sense.
constexpr int At(int hour, int minute = 0) { return hour * kMinutesPerHour + minute; }

}  // namespace

void AddSchedules() {
  InsertRows("ESCALA", "CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORDIARIA",
             {{kOfficeHours, "Administrativo", At(220), At(7, 20)},
              {kShopHours, "Loja e depósito", At(220), At(7, 20)},
              {kEveningShift, "Turno da noite", At(220), At(7, 20)},
              {kTeachingHours, "Aulas pela manhã", At(105), At(3, 30)}});

  const Value none;
  Rows days{{kOfficeHours, kSaturday, DayType::Compensated, none, none, none, none},
            {kShopHours, kSaturday, DayType::Normal, At(9), At(13), At(14), At(17, 20)},
            {kEveningShift, kSaturday, DayType::Compensated, none, none, none, none}};
  for (const Schedule schedule : {kOfficeHours, kShopHours, kEveningShift}) {
    days.push_back({schedule, kSunday, DayType::WeeklyRest, none, none, none, none});
  }
  for (int day = kMonday; day <= kFriday; ++day) {
    // From 8:00 to 12:00 and from 13:12 to 18:00 is 8:48. Five such days make 44 hours, as six
    // days of 7:20 do, so the compensated Saturday needs no times.
    days.push_back({kOfficeHours, day, DayType::Normal, At(8), At(12), At(13, 12), At(18)});
    days.push_back({kShopHours, day, DayType::Normal, At(9), At(13), At(14), At(17, 20)});
    days.push_back({kEveningShift, day, DayType::Normal, At(13, 42), At(18), At(19), At(22) + kNightMinutes});
    days.push_back({kTeachingHours, day, DayType::Normal, At(7, 30), At(11, 30), none, none});
  }
  InsertRows("ESCALADIA", "CODIGOESCALA, DIASEMANA, TIPODIA, HORAENT1, HORASAI1, HORAENT2, HORASAI2", days);
}

}  // namespace folha::host::sample
