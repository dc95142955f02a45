/*
 * Turns a contract's clock punches into daily records and totals of hours by payroll event.
 * Executar first settles which contracts are expected, then loads a map from day to punches, has
 * the calendar calculated for the days it spans, and feeds each day to the datasets and to
 * WorkedHours. A day is in the map if it was collected or has a punch: a collected day without
 * punches counts as absence, while a day that is not in the map counts for nothing. The list of
 * expected contracts and the group read for it are kept between runs.
 */
#include "host/modules/time_clock_process.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"

namespace folha::host {
namespace {

/// Up to ten minutes a day are neither paid nor deducted (CLT art. 58).
constexpr int kDailyTolerance = 10;
/// Night work lies between 22:00 and 05:00 (CLT art. 73).
constexpr Stretch kNights[] = {{0, 5 * kMinutesPerHour},
                               {22 * kMinutesPerHour, kMinutesPerDay + 5 * kMinutesPerHour}};
// Entries and exits alternate, as the punches of a day do, so the punch at an index goes to the
// column at the same index.
constexpr std::string_view kTimeColumns[] = {"He1", "Hs1", "He2", "Hs2", "He3", "Hs3"};

constexpr std::string_view kCollectedSql = R"(
    SELECT DATAINICIAL, DATAFINAL FROM CONTROLEPONTODET
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAFINAL >= :First AND DATAINICIAL <= :Last)";

constexpr std::string_view kPunchesSql = R"(
    SELECT DATA, HORA FROM BATIDAPONTO
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATA BETWEEN :First AND :Last
     ORDER BY DATA, HORA)";

// The same for a group of contracts of one company: %0:s is the condition on the contract.

constexpr std::string_view kGroupCollectedSql = R"(
    SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL FROM CONTROLEPONTODET
     WHERE CODIGOEMPRESA = :Company AND %0:s AND DATAFINAL >= :First AND DATAINICIAL <= :Last)";

// Sorting by time within the day is a condition of the calculation, since WorkedHours::AddDay
// pairs neighbouring punches.
constexpr std::string_view kGroupPunchesSql = R"(
    SELECT CODIGOFUNCCONTR, DATA, HORA FROM BATIDAPONTO
     WHERE CODIGOEMPRESA = :Company AND %0:s AND DATA BETWEEN :First AND :Last
     ORDER BY CODIGOFUNCCONTR, DATA, HORA)";

/// Adds the days of a collected stretch that lie in the period.
void AddCollected(PunchesByDay& punches, const TnClientDataSet& row, DateRange period) {
  const Date end = std::min(period.last, row["DATAFINAL"].AsDate());
  // A stretch from 28 February to 5 March, in a period that starts on 1 March, adds 1 to 5 March.
  // try_emplace leaves a day alone if it is already there, so overlapping stretches do no harm.
  for (Date day = std::max(period.first, row["DATAINICIAL"].AsDate()); day <= end; ++day) {
    punches.try_emplace(day);
  }
}

void AddPunch(PunchesByDay& punches, const TnClientDataSet& row) {
  // Creates the day when no collected stretch covers it, so that its punches still count.
  punches[row["DATA"].AsDate()].push_back(row["HORA"].AsInteger());
}

/// The scheduled work that no leave excuses.
int MinutesDue(const TpylOPreCalculo& calendar, int dayIndex) {
  int due = 0;
  for (int k = 0; k <= calendar.GetHighPeriodo(dayIndex); ++k) {
    const TDadosPreCalc& part = *calendar.GetDados(dayIndex, k);
    // An unexcused absence is still work due; leaving it out would make the day owe nothing and
    // hide the missing minutes.
    if (part.situation == tipo_situacao::kTrabalhando || part.situation == tipo_situacao::kFaltas) {
      due += part.minutes;
    }
  }
  return due;
}

// AppendRecord takes its values by position, so rows for these datasets start with company and
// contract.
std::vector<FieldDef> EmployeeFields(std::initializer_list<std::string_view> further) {
  std::vector<FieldDef> fields{{"CodigoEmpresa"}, {"CodigoFuncContr"}};
  for (const std::string_view name : further) fields.push_back({std::string(name)});
  return fields;
}

}  // namespace

// With 480 minutes due, 488 worked count as 480 normal. Past the tolerance the whole difference
// counts, not just the part above ten: 500 worked give 480 normal and 20 overtime, and 460 give
// 460 normal and 20 missing. On a rest day or holiday all work goes to restDayWork, whatever was
// due.
void WorkedHours::AddDay(DayType type, int due, const std::vector<int>& punches) {
  int worked = 0;
  // Punches are taken in pairs of entry and exit; a last one without a partner adds nothing.
  for (std::size_t exit = 1; exit < punches.size(); exit += 2) {
    const Stretch stretch{punches[exit - 1], punches[exit]};
    worked += stretch.exit - stretch.entry;
    // Times past midnight go on beyond 1440 here. A stretch from 22:00 to 06:00 is 1320 to 1800
    // and meets the second night, 1320 to 1740, for 420 minutes. These are counted besides the
    // normal or extra time, not instead of it.
    for (const Stretch& hours : kNights) night += Overlap(stretch, hours);
  }

  if (type == DayType::WeeklyRest || type == DayType::Holiday || type == DayType::HolidayOnRest) {
    restDayWork += worked;
  } else if (std::abs(worked - due) <= kDailyTolerance) {
    normal += due;
  } else {
    normal += std::min(worked, due);
    (worked > due ? overtime : missing) += std::abs(worked - due);
  }
}

TnPylDPPontoApuracao::TnPylDPPontoApuracao() {
  AddComponent("CdsBatidaPonto", records_);
  AddComponent("cdsApuracao", days_);
  AddComponent("cdsEventos", events_);
}

void TnPylDPPontoApuracao::Executar() {
  const int company = Param("CodigoEmpresa").AsInteger();
  const int contract = Param("CodigoFuncContr").AsInteger();
  const Values employee{company, contract};
  const DateRange period{Param("DataInicial").AsDate(), Param("DataFinal").AsDate()};
  // Must come before LoadPunches, which reads from the group prepared for this list and period.
  Expect(period);
  const PunchesByDay punches = LoadPunches({company, contract}, period);

  records_.CreateDataSet(EmployeeFields({"Data", "Hora"}));
  std::vector<FieldDef> dayFields = EmployeeFields({"Data"});
  for (const std::string_view column : kTimeColumns) dayFields.push_back({std::string(column)});
  days_.CreateDataSet(dayFields);
  events_.CreateDataSet(EmployeeFields({"CodigoEvento", "Label", "ReferEvento"}));
  // The datasets already have their columns at this point, and the calendar below needs a first
  // and a last day, which an empty map lacks.
  if (punches.empty()) return records_.Close();

  const Date first = punches.begin()->first;
  const TpylOPreCalculo& calendar = calendar_.Executar({company, contract, first, punches.rbegin()->first});
  WorkedHours hours;
  for (const auto& [day, times] : punches) {
    AddDay(employee, day, times);
    // The calendar counts its days from 1, beginning at the first day in the map and not at the
    // start of the period: if that is 3 March, 5 March is day 3.
    const int dayIndex = day - first + 1;
    if (const TDadosPreCalc* data = calendar.GetDados(dayIndex, 0)) {
      hours.AddDay(data->dayType, MinutesDue(calendar, dayIndex), times);
    }
  }
  AddTotals(employee, hours);
}

void TnPylDPPontoApuracao::Expect(DateRange period) {
  const std::string text = Param("Expected").AsString();
  // Runs for one contract after another with the same list and period keep the group already read.
  // Any change drops it, since its days were cut to the former period.
  if (text == expectedText_ && period == expectedPeriod_) return;
  // Parsed before the text and the period are noted, so that a list that fails to parse is not
  // taken for a known one on the next run.
  expected_ = EmployeeGroups::Parse(text);
  expectedText_ = text;
  expectedPeriod_ = period;
  group_.Clear();
  calendar_.Expect(expected_, period);
}

PunchesByDay TnPylDPPontoApuracao::LoadPunches(EmployeeKey employee, DateRange period) {
  const auto readGroup = [&](const EmployeeGroups::Group& group) {
    const TParams selection{{"Company", group.company}, {"First", period.first}, {"Last", period.last}};
    std::map<int, PunchesByDay> byContract;
    const Cursor collected =
        ExecutarSQL(FormatSql(kGroupCollectedSql, {group.Filter("CODIGOFUNCCONTR")}), selection);
    for (const auto& row : *collected) {
      AddCollected(byContract[row["CODIGOFUNCCONTR"].AsInteger()], row, period);
    }
    const Cursor stored =
        ExecutarSQL(FormatSql(kGroupPunchesSql, {group.Filter("CODIGOFUNCCONTR")}), selection);
    for (const auto& row : *stored) AddPunch(byContract[row["CODIGOFUNCCONTR"].AsInteger()], row);
    return byContract;
  };
  // When the group yields nothing for this employee, the contract is read alone below, through the
  // same two helpers, so both ways build the map by the same rules.
  if (std::optional<PunchesByDay> grouped = group_.Take(expected_, employee, readGroup))
    return std::move(*grouped);

  const Values selection{employee.company, employee.contract, period.first, period.last};
  PunchesByDay punches;
  const Cursor collected = ExecutarSQL(kCollectedSql, selection);
  for (const auto& row : *collected) AddCollected(punches, row, period);
  const Cursor stored = ExecutarSQL(kPunchesSql, selection);
  for (const auto& row : *stored) AddPunch(punches, row);
  return punches;
}

void TnPylDPPontoApuracao::AddDay(const Values& employee, Date day, const std::vector<int>& punches) {
  Values row{employee[0], employee[1], day};
  // A collected day without punches leaves a record with no time, and no row in cdsApuracao.
  if (punches.empty()) return records_.AppendRecord(row);

  for (const int punch : punches) {
    records_.AppendRecord({employee[0], employee[1], day, punch % kMinutesPerDay});
  }
  // cdsApuracao has room for six times; further punches appear in CdsBatidaPonto and still count
  // in the totals. The remainder turns 1500 into 60, that is 01:00, for display, while WorkedHours
  // gets the full number.
  for (std::size_t index = 0; index < std::min(punches.size(), std::size(kTimeColumns)); ++index) {
    row.emplace_back(punches[index] % kMinutesPerDay);
  }
  days_.AppendRecord(row);
}

void TnPylDPPontoApuracao::AddTotals(const Values& employee, const WorkedHours& hours) {
  const auto add = [&](int event, std::string_view label, int minutes) {
    // Totals of zero produce no event, and the reference is given in minutes.
    if (minutes > 0) events_.AppendRecord({employee[0], employee[1], event, label, minutes});
  };
  add(evento::kSalario, "Horas Normais", hours.normal);
  add(evento::kHorasExtras50, "Horas Extras 50%", hours.overtime);
  add(evento::kHorasExtras100, "Horas Extras 100%", hours.restDayWork);
  add(evento::kAdicionalNoturno, "Adicional Noturno", ReducedNightMinutes(hours.night));
  add(evento::kFaltas, "Faltas e Atrasos", hours.missing);
}

}  // namespace folha::host
