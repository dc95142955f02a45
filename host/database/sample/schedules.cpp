#include "host/database/sample/topics.h"

namespace folha::host::sample {
namespace {

enum DayType { kWorked = 1, kCompensated = 4, kWeeklyRest = 5 };

constexpr int At(int hour, int minute = 0) { return hour * 60 + minute; }

}  // namespace

void AddSchedules() {
  InsertRows("ESCALA", "CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORDIARIA",
             {{kOfficeHours, "Administrativo", At(220), At(7, 20)},
              {kShopHours, "Loja e depósito", At(220), At(7, 20)},
              {kEveningShift, "Turno da noite", At(220), At(7, 20)},
              {kTeachingHours, "Aulas pela manhã", At(105), At(3, 30)}});

  const Value none;
  Rows days{{kOfficeHours, kSaturday, kCompensated, none, none, none, none},
            {kShopHours, kSaturday, kWorked, At(9), At(13), none, none},
            {kEveningShift, kSaturday, kCompensated, none, none, none, none}};
  for (const Schedule schedule : {kOfficeHours, kShopHours, kEveningShift}) {
    days.push_back({schedule, kSunday, kWeeklyRest, none, none, none, none});
  }
  for (int day = kMonday; day <= kFriday; ++day) {
    days.push_back({kOfficeHours, day, kWorked, At(8), At(12), At(13, 12), At(18)});
    days.push_back({kShopHours, day, kWorked, At(9), At(13), At(14), At(18)});
    days.push_back({kEveningShift, day, kWorked, At(13, 42), At(18), At(19), At(23, 30)});
    days.push_back({kTeachingHours, day, kWorked, At(7, 30), At(11, 30), none, none});
  }
  InsertRows("ESCALADIA", "CODIGOESCALA, DIASEMANA, TIPODIA, HORAENT1, HORASAI1, HORAENT2, HORASAI2", days);
}

}  // namespace folha::host::sample
