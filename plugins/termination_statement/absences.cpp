#include "plugins/termination_statement/absences.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/hours_to_days.h"
#include "platform/payroll/termination_rules.h"
#include "platform/payroll/vacation/vacation_rules.h"
#include "plugins/common/detail_texts.h"

namespace folha::statement {
namespace {

constexpr int kMidMonth = 15;

void PrintLine(Printer& printer, std::string_view when, std::string_view amount, bool bold = false) {
  printer.DefinirEstiloFonte("etqDataFalta", bold);
  printer.DefinirEstiloFonte("etqFalta", bold);
  printer.SetColumns({when, amount}, 1);
  printer.ImprimirSecao(Section::AbsenceLine);
}

/// Returns their days.
int ListLeaves(Printer& printer, const Termination& termination, DateRange period) {
  const Cursor leaves = ExecutarSQL(
      "Afastamento04", Values{termination.company, termination.contract, period.last, period.first});
  if (!leaves->IsEmpty()) printer.ImprimirSecao(Section::AbsencesHeader);

  int total = 0;
  for (const TnClientDataSet& leave : *leaves) {
    const Date start =
        std::max(period.first, leave["DataAfast"].AsDate() + leave["DiasLicMedica"].AsInteger());
    const Date stored = leave["DataTermino"].AsDate();
    // A leave that runs into the next period shows here only its part in this one.
    const Date end = stored.IsZero() ? period.last : std::min({stored, termination.date, period.last});
    const int days = end - start + 1;
    if (days < 1 || !CostsVacationDays(leave)) continue;

    PrintLine(printer, DateToStr(start) + " a " + DateToStr(end), DaysText(days));
    total += days;
  }
  return total;
}

/// The share of a competence's absences that belong to `period`, under the rule that gives each absence to
/// the period that holds its date. The payroll keeps only their minutes by month, so a month that two
/// periods share is divided as its dated absences are; one without any goes whole to the period that holds
/// the larger part of it.
double ShareByDate(const Termination& termination, DateRange period, Date competence) {
  // The days of a month before the contract or after its end are no other period's.
  if (period.first <= termination.admission) period.first = period.first.FirstOfMonth();
  if (period.last >= termination.date) period.last = period.last.LastOfMonth();
  const DateRange month{competence, competence.LastOfMonth()};
  const DateRange inside{std::max(month.first, period.first), std::min(month.last, period.last)};
  if (inside.first == month.first && inside.last == month.last) return 1;
  if (inside.first > inside.last) return 0;

  const auto absences = [&](DateRange days) {
    return DiasAfastamento(termination.company, termination.contract, days.first, days.last).absences;
  };
  if (const int dated = absences(month); dated > 0) return Dividir(absences(inside), dated);
  return 2 * (inside.last - inside.first + 1) > month.last - month.first + 1 ? 1 : 0;
}

/// Returns their minutes. `share` tells how much of a competence's minutes are the period's.
double ListPayrollAbsences(Printer& printer, const Termination& termination, DateRange window,
                           const std::function<double(Date)>& share) {
  const Values employee{termination.company, termination.contract};
  const std::string absenceEvents = std::string(estrut::kPrefixoFaltas) + "%";
  const Date terminationMonth = termination.date.FirstOfMonth();
  const Cursor months = ExecutarSQL(
      "FaltasDemonstRescisao", Values{termination.company, termination.contract, window.first, window.last,
                                      terminationMonth, termination.date.LastOfMonth(), absenceEvents});
  if (ExecutarSQL("FuncEscala08", employee)->IsEmpty()) return 0;

  // The absences typed on the termination are of its month, so they count once, where that month is.
  double typed =
      termination.vacationByDay && window.Holds(terminationMonth)
          ? QueryValue("RescisaoMovim04", {termination.company, termination.contract, absenceEvents})
                .AsFloat()
          : 0;
  std::vector<std::pair<Date, double>> lines;
  const auto add = [&](Date competence, double minutes) {
    if (const double own = RoundValor(minutes * share(competence)); own > 0)
      lines.emplace_back(competence, own);
  };
  for (const TnClientDataSet& month : *months) {
    const Date competence = month["Compet"].AsDate();
    add(competence,
        month["Refer"].AsFloat() + (competence == terminationMonth ? std::exchange(typed, 0) : 0));
  }
  if (typed > 0) add(terminationMonth, typed);
  if (lines.empty()) return 0;

  printer.ImprimirSecao(Section::AbsencesHeader);
  double total = 0;
  for (const auto& [competence, minutes] : lines) {
    PrintLine(printer, DateToStr(competence), GetValueFormatted(minutes, termination.hours));
    total += minutes;
  }
  return total;
}

}  // namespace

std::optional<DateRange> PayrollWindow(AbsenceRule rule, DateRange period) {
  const Date firstMonth = period.first.FirstOfMonth();
  const Date lastMonth = period.last.FirstOfMonth();
  const DateRange leading{firstMonth,
                          period.last == period.last.LastOfMonth() ? lastMonth : lastMonth.AddMonths(-1)};
  const DateRange trailing{period.first == firstMonth ? firstMonth : firstMonth.AddMonths(1), lastMonth};
  switch (rule) {
    // Each absence by its date: every month that the period touches, shared ones in part.
    case AbsenceRule::ExactDates: return DateRange{firstMonth, lastMonth};
    case AbsenceRule::SharedMonthToLater: return leading;
    case AbsenceRule::SharedMonthToEarlier: return trailing;
    case AbsenceRule::SharedMonthToLarger: return period.first.Day() <= kMidMonth ? leading : trailing;
    default: return std::nullopt;
  }
}

void DemonstrarFaltas(Printer& printer, const Termination& termination, DateRange period,
                      KeepTogether& withPeriod) {
  const auto rule = static_cast<AbsenceRule>(StrToIntDef(ExternalVar("gCalculoFaltas")));
  // A period that the termination closed ends with the contract, and so does a leave in it. Its last month
  // is then its own, whatever the rule says of a month that it would share with the next period.
  const DateRange served{period.first, std::min(period.last, termination.date)};
  std::optional<DateRange> window = PayrollWindow(rule, period);
  if (window) window->last = std::min(window->last, termination.date.FirstOfMonth());

  const int days = rule == AbsenceRule::Leaves ? ListLeaves(printer, termination, served) : 0;
  const auto share = [&](Date competence) {
    return rule == AbsenceRule::ExactDates ? ShareByDate(termination, served, competence) : 1.0;
  };
  const double minutes = window ? ListPayrollAbsences(printer, termination, *window, share) : 0;
  if (days <= 0 && minutes <= 0) return;

  const int dailyMinutes = PegarCargaHoraDiaria(termination.company, termination.contract, served.last);
  const int total = days + WholeWorkingDays(minutes, dailyMinutes);
  withPeriod.Closing();
  PrintLine(printer, "Total em dias:", std::to_string(total), /*bold=*/true);
}

}  // namespace folha::statement
