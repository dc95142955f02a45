/*
 * Reads a schedule's week from the database and puts it into words. LoadWorkWeek turns the clock
 * times of each day into stretches that only move forward, adding 1440 past midnight, and the
 * minute sums and overlaps rely on that. The texts of TnHorarioResumido pass through Summarise,
 * which joins neighbouring days with equal wording.
 */
#include "platform/payroll/timekeeping/work_schedule.h"

#include <algorithm>
#include <functional>
#include <span>

#include "platform/data/sql.h"
#include "platform/payroll/timekeeping/day_texts.h"

namespace folha {
namespace {

// Starting on Monday keeps Saturday and Sunday side by side, so that a weekend can be joined into
// one run.
constexpr int kMondayToSunday[] = {kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday};

std::string HoursText(std::span<const Stretch> hours, bool brief) {
  const auto text = [](int entry, int exit) { return TimeOfDayText(entry) + "-" + TimeOfDayText(exit); };
  // The short form spans the first entry to the last exit: 480-720 and 780-1068 give
  // "08:00-17:48".
  if (brief && !hours.empty()) return text(hours.front().entry, hours.back().exit);
  std::vector<std::string> stretches;
  for (const auto& [entry, exit] : hours) stretches.push_back(text(entry, exit));
  return Join(stretches, " ");
}

/// Joins the successive days that `describe` words alike, and leaves out those that it has no words for.
std::string Summarise(const WorkWeek& week, const std::function<std::string(const ScheduleDay&)>& describe) {
  std::vector<std::string> days;
  for (const int weekday : kMondayToSunday) {
    // A day without words still takes its place in the list, so it separates like days on either
    // side of it.
    days.push_back(week.contains(weekday) ? describe(week.at(weekday)) : "");
  }

  std::vector<std::string> runs;
  // `last` runs to the end of the equal days and `first` resumes right after it. Five equal days
  // and two empty ones give one run of 0 to 4; the run of 5 to 6 is skipped.
  for (std::size_t first = 0, last = 0; first < days.size(); first = ++last) {
    while (last + 1 < days.size() && days[last + 1] == days[first]) ++last;
    if (days[first].empty()) continue;
    std::string names(ShortWeekdayName(kMondayToSunday[first]));
    if (last > first) names += Format(" a %s", {ShortWeekdayName(kMondayToSunday[last])});
    runs.push_back(names + " " + days[first]);
  }
  return Join(runs, "; ");
}

}  // namespace

int Overlap(Stretch a, Stretch b) {
  // Stretches that are apart give a negative difference, which counts as 0.
  return std::max(0, std::min(a.exit, b.exit) - std::max(a.entry, b.entry));
}

int ScheduleDay::Minutes() const {
  int minutes = 0;
  for (const auto& [entry, exit] : hours) minutes += exit - entry;
  return minutes;
}

WorkWeek LoadWorkWeek(int schedule) {
  WorkWeek week;
  const Cursor days = ExecutarSQL("SELECT * FROM ESCALADIA WHERE CODIGOESCALA = :Schedule", {schedule});
  for (const auto& row : *days) {
    ScheduleDay& day = week[row["DIASEMANA"].AsInteger()];
    day.type = static_cast<DayType>(row["TIPODIA"].AsInteger());
    for (const auto& [from, to] : {std::pair{"HORAENT1", "HORASAI1"}, std::pair{"HORAENT2", "HORASAI2"}}) {
      if (row[from].IsNull() || row[to].IsNull()) continue;
      Stretch stretch{row[from].AsInteger(), row[to].AsInteger()};
      // Entry is moved before exit is compared with it. For 22:00-02:00 and 03:00-07:00 the first
      // becomes 1320-1560; then 180 lies before 1560 and becomes 1620, and 420 becomes 1860, for
      // 480 minutes in all.
      if (!day.hours.empty() && stretch.entry < day.hours.back().exit) stretch.entry += kMinutesPerDay;
      if (stretch.exit < stretch.entry) stretch.exit += kMinutesPerDay;
      day.hours.push_back(stretch);
    }
  }
  return week;
}

std::string TimeOfDayText(int minutes) {
  return ConverteMinutoEmHoraStr(minutes % kMinutesPerDay, false, "%h:%mm");
}

std::string TnHorarioResumido::Escalas(int schedule, int maxStretches, bool brief) const {
  return Summarise(LoadWorkWeek(schedule), [&](const ScheduleDay& day) {
    if (day.type != DayType::Normal) return std::string(brief ? "" : DayTypeText(day.type));
    return HoursText(std::span(day.hours).first(std::min<std::size_t>(day.hours.size(), maxStretches)),
                     brief);
  });
}

std::string TnHorarioResumido::DiasUteis(int schedule, bool brief) const {
  return Summarise(LoadWorkWeek(schedule), [&](const ScheduleDay& day) {
    return day.type == DayType::Normal ? HoursText(day.hours, brief) : "";
  });
}

}  // namespace folha
