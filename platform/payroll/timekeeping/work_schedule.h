#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/date.h"

namespace folha {

/// `ESCALADIA.TIPODIA`, and what a holiday makes of it.
enum class DayType {
  None = 0,
  Normal = 1,
  Off = 2,
  Holiday = 3,
  Compensated = 4,
  WeeklyRest = 5,
  HolidayOnRest = 6,
};

/// From one time of day to a later one, in minutes; past midnight they go on from 1440.
struct Stretch {
  int entry = 0;
  int exit = 0;

  bool operator==(const Stretch&) const = default;
};

/// The minutes that two stretches have in common.
int Overlap(Stretch a, Stretch b);

struct ScheduleDay {
  DayType type = DayType::Off;
  std::vector<Stretch> hours;

  int Minutes() const;
  bool operator==(const ScheduleDay&) const = default;
};

/// The days that a schedule lists, by day of the week: 1 is Sunday.
using WorkWeek = std::map<int, ScheduleDay>;

WorkWeek LoadWorkWeek(int schedule);

/// "07:05", also for a time past midnight.
std::string TimeOfDayText(int minutes);

/// A schedule in words, with like days joined: "Seg a Sex 08:00-12:00 13:00-17:48".
class TnHorarioResumido {
 public:
  /// The whole week, in at most `maxStretches` stretches a day. The short text leaves out the breaks and
  /// the days of rest.
  std::string Escalas(int schedule, int maxStretches, bool brief) const;
  /// The working days alone; the short text leaves out the breaks.
  std::string DiasUteis(int schedule, bool brief) const;
};

}  // namespace folha
