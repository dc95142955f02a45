#include "platform/payroll/timekeeping/query_calculation.h"

#include <algorithm>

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

constexpr std::string_view kHolidayTablesSql = R"(
    SELECT L.DATATRANSF, E.CODIGOTABFERIADO
      FROM FUNCLOCAL L
      JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB
     WHERE L.CODIGOEMPRESA = :Company AND L.CODIGOFUNCCONTR = :Contract)";

constexpr std::string_view kHolidaysSql = "SELECT DATA FROM FERIADO WHERE CODIGOTABFERIADO = :HolidayTable";

/// A code that changes over time.
class History {
 public:
  History(std::string_view sql, const Values& key) {
    const Cursor rows = ExecutarSQL(sql, key);
    for (const auto& row : *rows) codes_[row.Field(0).AsDate()] = row.Field(1).AsInteger();
  }

  int At(Date day) const {
    const auto later = codes_.upper_bound(day);
    return later == codes_.begin() ? 0 : std::prev(later)->second;
  }

 private:
  std::map<Date, int> codes_;
};

int MinutesWithin(const ScheduleDay& scheduled, Stretch leave) {
  int minutes = 0;
  for (const Stretch& work : scheduled.hours) minutes += Overlap(work, leave);
  return minutes;
}

/// The work of a day, followed by its leaves of some hours; or the one leave that takes the whole day.
std::vector<TDadosPreCalc> SplitDay(Date day, const ScheduleDay& scheduled, TnClientDataSet& leaves) {
  std::vector<TDadosPreCalc> parts{{day, scheduled.type, tipo_situacao::kTrabalhando, scheduled.Minutes()}};
  for (const auto& leave : leaves) {
    const Date start = leave["DATAAFAST"].AsDate();
    const Value& end = leave["DATATERMINO"];
    if (day < start || (!end.IsNull() && day > end.AsDate())) continue;

    const int situation =
        SituationOnLeave(leave["TIPOSIT"].AsInteger(), leave["DIASLICMEDICA"].AsInteger(), day - start);
    const Stretch hours{leave["HORAAFAST"].AsInteger(), leave["HORATERMINO"].AsInteger()};
    if (start != end.AsDate() || hours == Stretch{}) {
      return {{day, scheduled.type, situation, scheduled.Minutes()}};
    }

    const int minutes =
        MinutesWithin(scheduled, {hours.entry, hours.exit == 0 ? kMinutesPerDay : hours.exit});
    parts.front().minutes = std::max(0, parts.front().minutes - minutes);
    parts.push_back({day, scheduled.type, situation, minutes});
  }
  return parts;
}

}  // namespace

const TDadosPreCalc* TpylOPreCalculo::GetDados(int dayIndex, int k) const {
  return k >= 0 && k <= GetHighPeriodo(dayIndex) ? &days_[dayIndex - 1][k] : nullptr;
}

int TpylOPreCalculo::GetHighPeriodo(int dayIndex) const {
  if (dayIndex < 1 || dayIndex > std::ssize(days_)) return -1;
  return static_cast<int>(days_[dayIndex - 1].size()) - 1;
}

const TpylOPreCalculo& TCalculoConsulta::Executar(const Request& request) {
  const Values key{request.company, request.contract};
  const Cursor contract = ExecutarSQL(kContractSql, key);
  const History schedules(kSchedulesSql, key);
  const History holidayTables(kHolidayTablesSql, key);
  const Cursor leaves =
      ExecutarSQL("Afastamento04", {request.company, request.contract, request.end, request.start});
  const Date admission = (*contract)["DATAADM"].AsDate();
  const Date dismissal = (*contract)["DATADEM"].AsDate();

  result_.days_.clear();
  for (Date day = request.start; day <= request.end; ++day) {
    auto& parts = result_.days_.emplace_back();
    if (contract->IsEmpty() || day < admission) continue;
    if (!dismissal.IsZero() && day > dismissal) {
      parts = {{day, DayType::None, tipo_situacao::kRescisao}};
    } else {
      parts = SplitDay(day, ScheduledDay(schedules.At(day), holidayTables.At(day), day), *leaves);
    }
  }
  return result_;
}

ScheduleDay TCalculoConsulta::ScheduledDay(int schedule, int holidayTable, Date day) {
  if (!weeks_.contains(schedule)) weeks_[schedule] = LoadWorkWeek(schedule);
  if (!holidays_.contains(holidayTable)) {
    const Cursor rows = ExecutarSQL(kHolidaysSql, {holidayTable});
    std::set<Date>& holidays = holidays_[holidayTable];
    for (const auto& row : *rows) holidays.insert(row["DATA"].AsDate());
  }

  // A day that the schedule does not list is a day off.
  const ScheduleDay& scheduled = weeks_[schedule][day.DayOfWeek()];
  if (!holidays_[holidayTable].contains(day)) return scheduled;
  return {scheduled.type == DayType::Normal ? DayType::Holiday : DayType::HolidayOnRest};
}

}  // namespace folha
