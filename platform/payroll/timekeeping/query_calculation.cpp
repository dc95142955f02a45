/*
 * Works out, day by day, what a period is for one employee: scheduled work, rest, a holiday, a
 * leave, or time after dismissal. Executar takes the employee's readings from a group read ahead
 * or reads them alone, drops the leaves outside the period, and turns each day into a list of
 * parts with their minutes. Expect must come before the requests that are to share group reads.
 * Work weeks and holiday tables stay cached in the object between requests, while the result is
 * overwritten by each call.
 */
#include "platform/payroll/timekeeping/query_calculation.h"

#include <algorithm>
#include <functional>
#include <span>

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/timekeeping/day_texts.h"

namespace folha {
namespace {

constexpr std::string_view kContractSql = R"(
    SELECT DATAADM, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract)";

constexpr std::string_view kSchedulesSql = R"(
    SELECT DATAINICIAL, CODIGOESCALA FROM FUNCESCALA
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract)";

// The holiday table belongs to the establishment, so an employee's table can change with a
// transfer; DATATRANSF dates that change in the History.
constexpr std::string_view kHolidayTablesSql = R"(
    SELECT L.DATATRANSF, E.CODIGOTABFERIADO
      FROM FUNCLOCAL L
      JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB
     WHERE L.CODIGOEMPRESA = :Company AND L.CODIGOFUNCCONTR = :Contract)";

// The same for a group of contracts of one company: %0:s is the condition on the contract.

constexpr std::string_view kGroupContractsSql = R"(
    SELECT CODIGOFUNCCONTR, DATAADM, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :Company AND %0:s)";

constexpr std::string_view kGroupSchedulesSql = R"(
    SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA FROM FUNCESCALA WHERE CODIGOEMPRESA = :Company AND %0:s)";

constexpr std::string_view kGroupHolidayTablesSql = R"(
    SELECT L.CODIGOFUNCCONTR, L.DATATRANSF, E.CODIGOTABFERIADO
      FROM FUNCLOCAL L
      JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB
     WHERE L.CODIGOEMPRESA = :Company AND %0:s)";

/// Those of Afastamento04 that touch the days, by contract and then in its order.
constexpr std::string_view kGroupLeavesSql = R"(
    SELECT A.CODIGOFUNCCONTR, A.DATAAFAST, A.DATATERMINO, A.HORAAFAST, A.HORATERMINO, A.DIASLICMEDICA, S.TIPOSIT
      FROM AFASTAMENTO A
      JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT
     WHERE A.CODIGOEMPRESA = :Company AND %0:s
       AND A.DATAAFAST <= :Last AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :First)
     ORDER BY A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ)";

constexpr std::string_view kHolidaysSql = "SELECT DATA FROM FERIADO WHERE CODIGOTABFERIADO = :HolidayTable";

using Readings = TCalculoConsulta::Readings;
using Leave = TCalculoConsulta::Leave;

Readings::Contract ContractOf(const TnClientDataSet& row) {
  return {row["DATAADM"].AsDate(), row["DATADEM"].AsDate()};
}

// A null end stays empty instead of becoming a date, which is how Touches and SplitDay recognise a
// leave that is still going on.
Leave LeaveOf(const TnClientDataSet& row) {
  const Value& end = row["DATATERMINO"];
  return {.start = row["DATAAFAST"].AsDate(),
          .end = end.IsNull() ? std::nullopt : std::optional(end.AsDate()),
          .hours = {row["HORAAFAST"].AsInteger(), row["HORATERMINO"].AsInteger()},
          .type = row["TIPOSIT"].AsInteger(),
          .paidDays = row["DIASLICMEDICA"].AsInteger()};
}

/// Whether a leave touches some of the days.
bool Touches(const Leave& leave, DateRange days) {
  return leave.start <= days.last && (!leave.end || *leave.end >= days.first);
}

// Only scheduled work counts, not the length of the leave: for work at 480-720 and 780-1068, a
// leave of 660-840 takes 60 + 60 = 120 minutes, and the break costs nothing.
int MinutesWithin(const ScheduleDay& scheduled, Stretch leave) {
  int minutes = 0;
  for (const Stretch& work : scheduled.hours) minutes += Overlap(work, leave);
  return minutes;
}

/// The work of a day, followed by its leaves of some hours; or the one leave that takes the whole day.
std::vector<TDadosPreCalc> SplitDay(Date day, const ScheduleDay& scheduled, std::span<const Leave> leaves) {
  std::vector<TDadosPreCalc> parts{{day, scheduled.type, tipo_situacao::kTrabalhando, scheduled.Minutes()}};
  for (const Leave& leave : leaves) {
    // The last day of a leave still belongs to it; a leave without an end covers every day from
    // its start.
    if (day < leave.start || (leave.end && day > *leave.end)) continue;

    // The situation depends on how far the leave has run: the last argument is 0 on its first day,
    // 1 on the second.
    const int situation = SituationOnLeave(leave.type, leave.paidDays, day - leave.start);
    // Hours count only for a leave that starts and ends on the same day. One that is open, spans
    // several days or has no hours takes the whole day, and replaces any parts collected so far.
    if (leave.start != leave.end.value_or(Date()) || leave.hours == Stretch{}) {
      return {{day, scheduled.type, situation, scheduled.Minutes()}};
    }

    // An exit of 0 means midnight at the end of the day. A leave from 13:00 to 0 becomes 780-1440
    // and takes 288 minutes from work at 480-720 and 780-1068, leaving 240 of 528.
    const int minutes = MinutesWithin(
        scheduled, {leave.hours.entry, leave.hours.exit == 0 ? kMinutesPerDay : leave.hours.exit});
    // Leaves that overlap each other are subtracted in full, so their sum can exceed the day's
    // work; the floor keeps the working part from going negative.
    parts.front().minutes = std::max(0, parts.front().minutes - minutes);
    parts.push_back({day, scheduled.type, situation, minutes});
  }
  return parts;
}

}  // namespace

// GetHighPeriodo gives -1 for a day index out of range, which makes the condition fail before
// days_ is touched. The pointer leads into days_, so it must not be kept past the next Executar.
const TDadosPreCalc* TpylOPreCalculo::GetDados(int dayIndex, int k) const {
  return k >= 0 && k <= GetHighPeriodo(dayIndex) ? &days_[dayIndex - 1][k] : nullptr;
}

int TpylOPreCalculo::GetHighPeriodo(int dayIndex) const {
  if (dayIndex < 1 || dayIndex > std::ssize(days_)) return -1;
  return static_cast<int>(days_[dayIndex - 1].size()) - 1;
}

// Finds the first change after the day and steps back one. With a single change to code 5 on 10
// March, 9 March gives 0 and 10 March gives 5.
int TCalculoConsulta::History::At(Date day) const {
  const auto later = codes_.upper_bound(day);
  return later == codes_.begin() ? 0 : std::prev(later)->second;
}

void TCalculoConsulta::Expect(const EmployeeGroups& employees, DateRange days) {
  expected_ = employees;
  expectedDays_ = days;
  // Readings already held were made for the previous employees and days, so they must not answer
  // requests under the new ones.
  group_.Clear();
}

const TpylOPreCalculo& TCalculoConsulta::Executar(const Request& request) {
  const DateRange days{request.start, request.end};
  std::optional<Readings> grouped;
  // With both ends inside the expected days the whole period is; a request that sticks out at
  // either end would miss leaves the group read did not fetch.
  if (expectedDays_.Holds(days.first) && expectedDays_.Holds(days.last)) {
    // The group is read for all the expected days, not just this request's, because its other
    // employees may be asked for with other periods.
    grouped =
        group_.Take(expected_, {request.company, request.contract},
                    [&](const EmployeeGroups::Group& group) { return ReadGroup(group, expectedDays_); });
  }
  Readings readings = grouped ? std::move(*grouped) : ReadAlone(request);
  // A group's leaves are those of its whole stretch of days.
  std::erase_if(readings.leaves, [&](const Leave& leave) { return !Touches(leave, days); });

  result_.days_.clear();
  for (Date day = request.start; day <= request.end; ++day) {
    // Every day gets an entry, even one left empty by the checks below; otherwise the day indexes
    // of GetDados would no longer match the dates.
    auto& parts = result_.days_.emplace_back();
    if (!readings.contract || day < readings.contract->admission) continue;
    // The day of dismissal itself is still worked out as an ordinary day; only later ones become
    // kRescisao, with no minutes.
    if (const Date dismissal = readings.contract->dismissal; !dismissal.IsZero() && day > dismissal) {
      parts = {{day, DayType::None, tipo_situacao::kRescisao}};
    } else {
      // Both codes are looked up for each day, so a change of schedule or a transfer in mid-period
      // takes effect on its own date.
      const ScheduleDay scheduled =
          ScheduledDay(readings.schedules.At(day), readings.holidayTables.At(day), day);
      parts = SplitDay(day, scheduled, readings.leaves);
    }
  }
  return result_;
}

TCalculoConsulta::Readings TCalculoConsulta::ReadAlone(const Request& request) {
  const Values key{request.company, request.contract};
  Readings readings;
  const Cursor contract = ExecutarSQL(kContractSql, key);
  if (!contract->IsEmpty()) readings.contract = ContractOf(*contract);
  const Cursor schedules = ExecutarSQL(kSchedulesSql, key);
  for (const auto& row : *schedules) {
    readings.schedules.Add(row["DATAINICIAL"].AsDate(), row["CODIGOESCALA"].AsInteger());
  }
  const Cursor holidayTables = ExecutarSQL(kHolidayTablesSql, key);
  for (const auto& row : *holidayTables) {
    readings.holidayTables.Add(row["DATATRANSF"].AsDate(), row["CODIGOTABFERIADO"].AsInteger());
  }
  // The values go in without names, so their order matters: the last day of the period comes
  // before the first.
  const Cursor leaves =
      ExecutarSQL("Afastamento04", {request.company, request.contract, request.end, request.start});
  for (const auto& row : *leaves) readings.leaves.push_back(LeaveOf(row));
  return readings;
}

std::map<int, TCalculoConsulta::Readings> TCalculoConsulta::ReadGroup(const EmployeeGroups::Group& group,
                                                                      DateRange days) {
  std::map<int, Readings> byContract;
  // Puts the group's condition on the contract into the statement and hands each row to the
  // readings of its contract, creating them on first sight. A contract that no statement returns
  // gets no entry in the map.
  const auto read = [&](std::string_view sql, std::string_view contractColumn, const TParams& params,
                        const std::function<void(Readings&, const TnClientDataSet&)>& take) {
    const Cursor rows = ExecutarSQL(FormatSql(sql, {group.Filter(contractColumn)}), params);
    for (const auto& row : *rows) take(byContract[row["CODIGOFUNCCONTR"].AsInteger()], row);
  };
  const TParams company{{"Company", group.company}};
  read(kGroupContractsSql, "CODIGOFUNCCONTR", company,
       [](Readings& readings, const TnClientDataSet& row) { readings.contract = ContractOf(row); });
  read(kGroupSchedulesSql, "CODIGOFUNCCONTR", company, [](Readings& readings, const TnClientDataSet& row) {
    readings.schedules.Add(row["DATAINICIAL"].AsDate(), row["CODIGOESCALA"].AsInteger());
  });
  read(kGroupHolidayTablesSql, "L.CODIGOFUNCCONTR", company,
       [](Readings& readings, const TnClientDataSet& row) {
         readings.holidayTables.Add(row["DATATRANSF"].AsDate(), row["CODIGOTABFERIADO"].AsInteger());
       });
  // Rows arrive sorted by start within each contract, so appending them keeps the order that
  // Readings promises for its leaves.
  read(kGroupLeavesSql, "A.CODIGOFUNCCONTR",
       {{"Company", group.company}, {"First", days.first}, {"Last", days.last}},
       [](Readings& readings, const TnClientDataSet& row) { readings.leaves.push_back(LeaveOf(row)); });
  return byContract;
}

ScheduleDay TCalculoConsulta::ScheduledDay(int schedule, int holidayTable, Date day) {
  // Each schedule is loaded once in the life of the object; later changes to its rows are not seen
  // by it.
  if (!weeks_.contains(schedule)) weeks_[schedule] = LoadWorkWeek(schedule);
  if (!holidays_.contains(holidayTable)) {
    const Cursor rows = ExecutarSQL(kHolidaysSql, {holidayTable});
    // The set is created even when the table has no rows, so an empty holiday table is not queried
    // again for each day.
    std::set<Date>& holidays = holidays_[holidayTable];
    for (const auto& row : *rows) holidays.insert(row["DATA"].AsDate());
  }

  // A day that the schedule does not list is a day off.
  const ScheduleDay& scheduled = weeks_[schedule][day.DayOfWeek()];
  if (!holidays_[holidayTable].contains(day)) return scheduled;
  // The scheduled hours are left out on purpose of the result, so a holiday counts 0 minutes, also
  // when a leave covers it. Any type other than Normal, Compensated included, becomes
  // HolidayOnRest.
  return {scheduled.type == DayType::Normal ? DayType::Holiday : DayType::HolidayOnRest};
}

}  // namespace folha
