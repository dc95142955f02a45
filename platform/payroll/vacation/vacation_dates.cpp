/*
 * Works out the dates around a vacation: days that do not count towards it, the day of return,
 * starts too close to a rest, and days taken after the concession period. Disregarded dates come
 * from the labour union's calendar or from stored records, and each one pushes the end of the
 * vacation on by a day. Return and start checks share TypeOfDay and IsHoliday, which look up the
 * schedule and the establishment in force on the day tested, so a change in mid-vacation is
 * respected.
 */
#include "platform/payroll/vacation/vacation_dates.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/timekeeping/work_schedule.h"
#include "platform/payroll/vacation/vacation_days.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha {
namespace {

constexpr int kDaysBeforeRest = 2;
/// Ends the search through a schedule that has no working day.
constexpr int kLongestBreak = 31;

constexpr std::string_view kHoliday = R"(
    SELECT 1
      FROM ESTAB E
      JOIN FERIADO F ON F.CODIGOTABFERIADO = E.CODIGOTABFERIADO
     WHERE E.CODIGOEMPRESA = :Company AND E.CODIGOESTAB = :Establishment AND F.DATA = :Day)";

// The placeholders take the table and its column for the start of the vacation, because scheduled
// vacations and receipts are stored apart.
constexpr std::string_view kStoredDates = R"(
    SELECT DISTINCT DATA FROM %s
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart
       AND %s = :VacationStart
     ORDER BY DATA)";

bool IsHoliday(int company, int contract, Date date) {
  return !QueryValue(kHoliday, {company, EstablishmentAt(company, contract, date), date}).IsNull();
}

/// Without a schedule every day but Sunday is worked. A day that the schedule does not list is off.
DayType TypeOfDay(int company, int contract, Date date) {
  const int schedule = ScheduleAt(company, contract, date);
  if (schedule == 0) return date.DayOfWeek() == kSunday ? DayType::WeeklyRest : DayType::Normal;
  // Reads the week from the database on each call; a weekday missing from it is created with the
  // default type, Off.
  return LoadWorkWeek(schedule)[date.DayOfWeek()].type;
}

Date FirstDayTaken(const VacationSpan& vacation) {
  // When the sold days come first, the days off begin after them: a start on 1 March with 10 days
  // sold gives 11 March.
  const bool soldFirst = vacation.concession == concessao_abono::kInicio;
  return vacation.start + (soldFirst ? static_cast<int>(vacation.soldDays) : 0);
}

bool Contains(const TnDateTimeArray& dates, Date date) {
  return std::ranges::find(dates, date) != dates.end();
}

}  // namespace

int PegarConcessaodoAbono(int soldDays) {
  return soldDays > 0 ? concessao_abono::kFim : concessao_abono::kSemAbono;
}

int PegarDiasDesconsiderar(const TnDateTimeArray& dates) { return static_cast<int>(dates.size()); }

Date PegarDataFinalAbono(Date start, double days, const TnDateTimeArray& disregarded) {
  return start + RoundToInt(days) + PegarDiasDesconsiderar(disregarded);
}

TnDateTimeArray PegarDatasDesconsiderarSindicato(int labourUnion, const VacationSpan& vacation) {
  const Cursor excluded =
      ExecutarSQL("SELECT MES, DIA FROM SINDDIASDESCON WHERE CODIGOSIND = :UnionCode", {labourUnion});
  TnDateTimeArray dates;
  const Date first = FirstDayTaken(vacation);
  // Ends the loop should the union exclude so many dates that the days could never be used up.
  const Date horizon = first.AddYears(1);
  int toTake = RoundToInt(vacation.days);
  // Only days that count reduce `toTake`. For 5 days from 22 December with 25 December excluded,
  // 22, 23, 24, 26 and 27 count and the 25th is returned.
  for (Date day = first; toTake > 0 && day < horizon; ++day) {
    // Matched by month and day without the year, so an excluded date recurs every year.
    if (excluded->Locate("MES;DIA", {day.Month(), day.Day()})) {
      dates.push_back(day);
    } else {
      --toTake;
    }
  }
  return dates;
}

TnDateTimeArray PegarDatasDesconsiderarValido(const TnDateTimeArray& dates, const VacationSpan& vacation) {
  TnDateTimeArray ascending = dates;
  // Order matters in the loop below, as one valid date can bring the next inside. For 5 days from
  // 1 March the end is 6 March: with 6 and 7 March given, the 6th moves it to the 7th and that one
  // to the 8th, so both are valid. The 7th alone is not.
  std::ranges::sort(ascending);
  // Each valid date moves the end on by a day, so the day after the last day taken is still inside.
  Date end = FirstDayTaken(vacation) + RoundToInt(vacation.days);
  for (const Date date : ascending) {
    if (vacation.start <= date && date <= end) ++end;
  }
  // Filters the unsorted list, so the caller's order is kept. A date accepted above lies before
  // the final `end`, because accepting it moved `end` past it.
  TnDateTimeArray valid = dates;
  std::erase_if(valid, [&](Date date) { return date < vacation.start || date >= end; });
  return valid;
}

// Lists the dates that fall outside the vacation, one to a line; an empty text means that all are
// valid.
std::string DataDesconsiderarEhValido(const TnDateTimeArray& dates, const VacationSpan& vacation) {
  const TnDateTimeArray valid = PegarDatasDesconsiderarValido(dates, vacation);
  std::vector<std::string> outside;
  for (const Date date : dates) {
    if (!Contains(valid, date)) outside.push_back(DateToStr(date));
  }
  return Join(outside, "\r\n");
}

TnDateTimeArray PegarDatasDesconsiderar(int company, int contract, Date periodStart, Date start,
                                        bool scheduled) {
  const std::string sql = scheduled ? Format(kStoredDates, {"PROGFERIASDIASDESCON", "INICPROGFERIAS"})
                                    : Format(kStoredDates, {"RECIBOFERIASDIASDESCON", "DATAINICIALFERIAS"});
  const Cursor rows = ExecutarSQL(sql, {company, contract, periodStart, start});
  TnDateTimeArray dates;
  for (const auto& row : *rows) dates.push_back(row["Data"].AsDate());
  return dates;
}

Date PegarProximaDataPelaEscala(int company, int contract, Date date, Direction direction) {
  // Distance 0 comes first, so a date that is itself a working day is returned unchanged. If no
  // working day turns up within 31 days, the date comes back as it was given.
  for (int distance = 0; distance <= kLongestBreak; ++distance) {
    const Date day = date + distance * static_cast<int>(direction);
    if (TypeOfDay(company, contract, day) == DayType::Normal && !IsHoliday(company, contract, day)) {
      return day;
    }
  }
  return date;
}

Date PegarDataRetornoFerias(int company, int contract, Date start, Date finalDate, Date soldFrom,
                            double soldDays, int premiumDays) {
  if (finalDate.IsZero()) return {};
  // Sold days that follow the vacation are included in its final date and are worked. With a final
  // date of 30 March and 10 days sold from the 21st, the last day taken is the 20th and the search
  // for the return starts on the 21st, or on the 26th with 5 premium days.
  const Date lastTaken = soldFrom > start ? finalDate - static_cast<int>(soldDays) : finalDate;
  return PegarProximaDataPelaEscala(company, contract, lastTaken + std::max(premiumDays, 0) + 1,
                                    Direction::Forward);
}

bool PrecedesRest(int company, int contract, Date date) {
  // The start itself is tested along with the two days after it. With rest on Sunday and no
  // holidays, a Friday start is caught and a Thursday one is not. Days of type Off or Compensated
  // do not count as rest.
  for (Date day = date; day <= date + kDaysBeforeRest; ++day) {
    if (TypeOfDay(company, contract, day) == DayType::WeeklyRest || IsHoliday(company, contract, day)) {
      return true;
    }
  }
  return false;
}

int PegarOpcaoDiaPgtoFerias(int company) {
  return PegarValorCampo("CFGEMPRESAPYL", "OPCAODIAPGTOFERIAS", "CODIGOEMPRESA = :Company", {company})
      .AsInteger();
}

TnCalculoDobroFerias::Days TnCalculoDobroFerias::CalcularDiasDobroFeriasAbono() const {
  const Value periodEnd = PeriodColumn(company, contract, periodStart, "DATAFINAL");
  // Without a record of the acquisition period there is no limit to exceed, and both counts stay
  // 0.
  if (periodEnd.IsNull()) return {};

  const Date limit = ConcessionPeriodEnd(periodEnd.AsDate());
  const TControleFerias vacation{start, finalDate, 1.0 * days, soldFrom, 1.0 * soldDays, disregarded};
  const Date lastSold = soldFrom + soldDays - 1;
  // Days up to and including the limit are in time. For 10 days sold from 21 March and a limit of
  // 25 March, the last is 30 March and 5 are late. The bounds keep the count between 0 and the
  // days sold, also when the whole sale lies before or after the limit.
  const Days late{.vacation = std::min(vacation.DaysTakenBetween(limit + 1, finalDate), days),
                  .sold = std::max(std::min(lastSold - limit, soldDays), 0)};
  // Only the warning depends on someone being there; the counts are the same either way.
  if (attended && late.vacation + late.sold > 0) {
    nMessageDlg(
        DialogType::Warning,
        Format("O período concessivo terminou em %s: %d dia(s) de férias e %d de abono serão pagos em "
               "dobro.",
               {limit, late.vacation, late.sold}));
  }
  return late;
}

}  // namespace folha
