/*
 * Turns a contract's pay history into options: for each class type and each variable pay behind a
 * receiving event, one average for each window of months that law, agreement or union exception
 * allows. WindowsOf proposes the windows, AverageOver walks the months of one and works out its
 * worth and texts, and OptionsFor marks the best as used. Options joins these lists and finally
 * raises the hourly wage by the worth of what was used. Amounts are minutes or money according to
 * the source, so the two are only comparable once turned into `monthlyWorth`.
 */
#include "platform/payroll/averages/variable_pay.h"

#include <algorithm>
#include <iterator>

#include "platform/core/number.h"
#include "platform/core/value.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"
#include "platform/payroll/labour_law.h"

namespace folha {
namespace {

/// The months that one option looks at.
struct Window {
  // The first day of a month in all the windows built below; AverageOver steps from it month by
  // month.
  Date first;
  int months = 0;
  std::string rule;
  std::string setBy;
};

/// The first month that has enough days from `start` on to count as one.
Date FirstFullMonth(Date start) {
  // Both ends count: from 10 March on there are 22 days. If they reach kDaysThatMakeAMonth, the
  // result is 1 March, else 1 April.
  const int days = start.LastOfMonth() - start + 1;
  return start.FirstOfMonth().AddMonths(days >= kDaysThatMakeAMonth ? 0 : 1);
}

Window LastMonths(const PayHistory& history, int months, std::string setBy) {
  // For a payment on 20 June, 12 months start on 1 June of the year before and end with May.
  return {history.Basis().date.FirstOfMonth().AddMonths(-months), months,
          Format("Últimos %d meses", {months}), std::move(setBy)};
}

Window UsualWindow(const PayHistory& history, const AverageSource& source, Date acquisitionStart) {
  // The order of the cases matters: a thirteenth salary takes the calendar year even when a period
  // is given, and money takes the agreement's months even for a vacation with a period.
  if (source.receivingProcedure == proced::kMediaHoras13 ||
      source.receivingProcedure == proced::kMediaValor13) {
    return {Date(history.Basis().date.Year(), 1, 1), kMonthsInYear, "Meses do ano", "Lei"};
  }
  if (!source.money && !acquisitionStart.IsZero()) {
    return {FirstFullMonth(acquisitionStart), kMonthsInYear, "Período aquisitivo", "Lei"};
  }
  return LastMonths(history, history.UsualMonths(), "Convenção");
}

std::vector<Window> WindowsOf(const PayHistory& history, const AverageSource& source, Date acquisitionStart) {
  std::vector<Window> windows{UsualWindow(history, source, acquisitionStart)};
  for (const int months : history.ExceptionMonths(source.receivingEvent)) {
    Window window = LastMonths(history, months, "Exceção sindical");
    // An exception equal to the usual window would only repeat its option. Exceptions can't repeat
    // one another, as their counts come from a set.
    if (window.first != windows.front().first || months != windows.front().months) {
      windows.push_back(std::move(window));
    }
  }
  return windows;
}

TnMediaCompetencia MonthOf(const PayHistory& history, const AverageSource& source, int classType,
                           Date competence) {
  const MonthlyPay pay = history.PayOf(source.event, classType, competence);
  // A month that isn't used stays in the list but enters neither total nor divisor. That happens
  // without a payroll, or before the first month with enough days since admission.
  TnMediaCompetencia month{
      .competence = competence,
      .used = history.HasPayroll(competence) && competence >= FirstFullMonth(history.Admission()),
      .money = source.money};
  if (source.money) {
    month.original = pay.value;
    month.factor = history.IndexFactor(competence);
    // An unknown factor of 0 leaves the amount as it was paid instead of wiping it out. With
    // 1.0476, 1,000.00 becomes 1,047.60.
    month.corrected = RoundValor(month.factor > 0 ? pay.value * month.factor : pay.value);
  } else {
    month.original = RoundValor(pay.minutes, 0);
    month.corrected = source.WithPremium(month.original);
  }
  return month;
}

double CorrectedTotal(const TnMediaCalculo& average) {
  double total = 0;
  for (const TnMediaCompetencia& month : average.months) total += month.used ? month.corrected : 0;
  return total;
}

void Describe(TnMediaCalculo& average, const AverageSource& source, const Window& window, HourStyle hours) {
  const auto amount = [&](double value) {
    return source.money ? FormatMoney(value) : GetValueFormatted(value, hours) + " h";
  };
  const double total = CorrectedTotal(average);
  const std::string byIndex =
      average.quotation.empty() ? std::string(TnMediaCalculo::kNoCorrection) : average.quotation;

  // The texts are told apart by position alone. The third is the number of months listed but not
  // used: 12 listed with a divisor of 11 give 1.
  average.texts = {window.rule,
                   window.setBy,
                   std::to_string(std::ssize(average.months) - average.divisor),
                   source.money ? byIndex : FormatFloat("0.00%", source.percent),
                   amount(Dividir(total, average.divisor)),
                   FormatMoney(average.monthlyWorth)};
  const std::string wage = source.money ? "" : " x " + FormatFloat("#,##0.00##", average.hourValue);
  average.notes = {Format("%s: %s / %d%s = %s ao mês", {source.description, amount(total), average.divisor,
                                                        wage, FormatMoney(average.monthlyWorth)})};
}

TnMediaCalculo AverageOver(const PayHistory& history, const AverageSource& source, int classType,
                           const Window& window, HourStyle hours) {
  // The window is cut at the payment's month: the year's twelve months, for a payment in
  // September, end with August. `end` itself is excluded.
  const Date end = std::min(window.first.AddMonths(window.months), history.Basis().date.FirstOfMonth());
  TnMediaCalculo average{.receivingEvent = source.receivingEvent,
                         .receivingDescription = source.receivingDescription,
                         .averagedEvent = source.event,
                         .classType = classType,
                         .monthCount = window.months,
                         .windowStart = std::max(window.first, history.Admission()),
                         .windowEnd = end - 1,
                         .quotation = source.money ? history.IndexName() : "",
                         .hourValue = history.HourValue(classType)};

  // Starting from the first of the month lists the month of admission even when admission fell in
  // the middle of it; MonthOf then decides whether it is used.
  for (Date competence = average.windowStart.FirstOfMonth(); competence < end;
       competence = competence.AddMonths(1)) {
    const auto& month = average.months.emplace_back(MonthOf(history, source, classType, competence));
    // The divisor counts used months even without pay, so such months lower the average, while
    // `monthsWithPay` only tells whether there is anything to average.
    average.divisor += month.used;
    average.monthsWithPay += month.used && month.original != 0;
  }
  const double monthly = Dividir(CorrectedTotal(average), average.divisor);
  // Minutes become hours and then money: 600 a month at 15.00 an hour are worth 150.00.
  average.monthlyWorth = RoundValor(source.money ? monthly : monthly / kMinutesPerHour * average.hourValue);
  Describe(average, source, window, hours);
  return average;
}

/// The options for one variable pay, of which the first among those worth most is used.
Averages OptionsFor(const PayHistory& history, const AverageSource& source, int classType,
                    Date acquisitionStart, HourStyle hours) {
  const std::vector<Window> windows = WindowsOf(history, source, acquisitionStart);
  Averages options;
  for (const Window& window : windows) {
    TnMediaCalculo option = AverageOver(history, source, classType, window, hours);
    // Without a period, every option of this source takes its start from the usual window, even
    // those averaged over an exception's months.
    option.acquisitionStart =
        acquisitionStart.IsZero() ? std::max(windows.front().first, history.Admission()) : acquisitionStart;
    if (option.monthsWithPay > 0) options.push_back(std::move(option));
  }
  // Among equals `max_element` returns the first, so the usual window wins a tie against an
  // exception. The test for an empty list is needed, as there would be no element to mark.
  if (!options.empty()) std::ranges::max_element(options, {}, &TnMediaCalculo::monthlyWorth)->used = true;
  return options;
}

double UsedWorth(const Averages& options) {
  double worth = 0;
  for (const TnMediaCalculo& option : options) worth += option.used ? option.monthlyWorth : 0;
  return RoundValor(worth);
}

}  // namespace

Averages VariablePay::Options(int receivingEvent, Date acquisitionStart) const {
  const std::vector<AverageSource> sources = history_.SourcesOf(receivingEvent);
  Averages options;
  for (const int classType : history_.ClassTypes()) {
    for (const AverageSource& source : sources) {
      std::ranges::move(OptionsFor(history_, source, classType, acquisitionStart, hours_),
                        std::back_inserter(options));
    }
  }

  // The monthly worth is spread over the month's minutes and brought to an hour: 220.00 over
  // 13,200 minutes add 1.00. Since this follows OptionsFor, the notes and worths still rest on the
  // wage without the increase.
  const double increase = Dividir(UsedWorth(options), history_.Workload()) * kMinutesPerHour;
  for (TnMediaCalculo& option : options) {
    // Lessons keep their own value; only the contract's hourly wage is raised.
    if (option.classType == 0) option.hourValue = RoundValor(option.hourValue) + RoundValor(increase);
  }
  return options;
}

double VariablePay::MonthlyWorth(int receivingEvent, Date acquisitionStart) const {
  return UsedWorth(Options(receivingEvent, acquisitionStart));
}

}  // namespace folha
