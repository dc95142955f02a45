#include "platform/payroll/calculation/settlement.h"

#include <algorithm>

#include "platform/payroll/calculation/month_pay.h"
#include "platform/payroll/calculation/remuneration.h"
#include "platform/payroll/calculation/withholding.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/notice_rules.h"
#include "platform/payroll/termination_rules.h"
#include "platform/payroll/vacation/vacation_rules.h"

namespace folha::calculation {
namespace {

constexpr PayEvents kNotice{evento::kAvisoIndenizado, evento::kMediaHorasAviso, evento::kMediaValorAviso};
constexpr PayEvents k13th{evento::k13Proporcional, evento::kMediaHoras13, evento::kMediaValor13};
constexpr PayEvents k13thOnLeave{evento::k13Maternidade, k13th.hoursAverage, k13th.moneyAverage};
constexpr PayEvents kOverdue{evento::kFeriasVencidas, evento::kMediaHorasFeriasVencidas,
                             evento::kMediaValorFeriasVencidas};
constexpr PayEvents kProportional{evento::kFeriasProporcionais, evento::kMediaHorasFeriasProporcionais,
                                  evento::kMediaValorFeriasProporcionais};

/// The days of notice that were due and not worked: those stored, or else those of the union's table with
/// the law's floor.
int UnworkedNotice(const Contract& contract, const Termination& termination) {
  return UnworkedNoticeDays(contract.company, contract.code, termination.rights.notice,
                            termination.noticeType, termination.noticeDate, termination.noticeWorked,
                            termination.noticeDays);
}

void AddLastMonth(Settlement& settlement, Date last) {
  const Contract& contract = settlement.sheet.Employee();
  const VacationsInMonth vacations(Selection::Of(contract), last.FirstOfMonth(), last);
  settlement.salaryDays = std::max(0, DaysOfSalary(contract, last) - vacations.CarryInto(settlement.sheet));
  AddSalary(settlement.sheet, evento::kSaldoSalario, settlement.salaryDays);
  DeductHealthPlan(settlement.sheet);
}

/// Returns the last day that counts as service: a notice that the employer pays runs on past the contract,
/// whole even when the cause pays part of it, and so do the days beyond those of a notice worked.
Date AddNotice(Settlement& settlement, const Remuneration& remuneration, const Termination& termination) {
  PaySheet& sheet = settlement.sheet;
  settlement.noticeDays = UnworkedNotice(sheet.Employee(), termination);
  const double days = settlement.noticeDays;
  if (termination.rights.notice == NoticeKind::Reavido) {
    sheet.Add(evento::kAvisoDescontado, {sheet.Employee().monthlySalary * days / kDaysOfPay, days});
    return termination.date;
  }
  remuneration.Pay(sheet, kNotice, termination.rights.noticeShare * days / kDaysOfPay, days);
  return NoticeEnd(termination.date, settlement.noticeDays);
}

// The twelfths are shown whole; the cause decides what share of them is paid. An advance is recovered
// whatever the cause.
void Add13thSalary(Settlement& settlement, const Remuneration& remuneration, const Termination& termination,
                   Date noticeEnd) {
  PaySheet& sheet = settlement.sheet;
  const Contract& contract = sheet.Employee();
  const Date last = termination.date;
  const double share = termination.rights.proportionalShare / kTwelfthsInAYear;
  settlement.twelfthsOf13th = TwelfthsOf13thSalary(contract, last, last);
  const double served = settlement.twelfthsOf13th;
  const double ofNotice = TwelfthsOf13thSalary(contract, last, noticeEnd) - served;
  const double onLeave = std::min<double>(AvosLicMat(contract.company, contract.code, last), served);
  remuneration.Pay(sheet, k13th, share * (served - onLeave), served - onLeave);
  remuneration.Pay(sheet, k13thOnLeave, share * onLeave, onLeave);
  sheet.Add(evento::k13SobreAviso, {remuneration.Monthly(k13th) * share * ofNotice, ofNotice});
  sheet.Add(evento::kDescontoAdiantamento13, {Advanced13th(contract, last)});
}

// An acquired vacation is due whatever the cause; the cause decides what share of the proportional one is.
void AddVacations(const Job& job, Settlement& settlement, const Remuneration& remuneration,
                  const Termination& termination, Date noticeEnd) {
  PaySheet& sheet = settlement.sheet;
  const Contract& contract = sheet.Employee();
  const Date last = termination.date;
  const double proportionalShare = termination.rights.proportionalShare;
  VacationsDue due(contract, last, noticeEnd);
  settlement.vacationTwelfths = due.proportionalTwelfths;
  settlement.supersededPeriods = due.superseded;

  double total = 0;
  for (PeriodDue& period : due.periods) {
    const double share = period.overdue ? 1 : proportionalShare;
    // A vacation that is not paid is not settled by a receipt either.
    if (share == 0) period.days = 0;
    PaySheet events(job.events, contract);
    total += remuneration.Pay(events, period.overdue ? kOverdue : kProportional,
                              share * period.days / kDaysOfPay, period.days, period.first);
    for (const auto& [code, line] : events.Lines()) sheet.Add(code, line);
    settlement.vacations.push_back({period, std::move(events)});
    if (period.days > 0 && ConcessionPeriodEnd(period.last) < last) {
      job.notices.AddAviso(Format("A dobra das férias vencidas em %s não foi calculada.", {period.last}),
                           contract.company, contract.code);
    }
  }
  if (due.daysOfNotice > 0) {
    const double monthly = remuneration.Monthly(kProportional, due.periods.back().first);
    sheet.Add(evento::kFeriasSobreAviso,
              {monthly * proportionalShare * due.daysOfNotice / kDaysOfPay, due.daysOfNotice});
    total += sheet[evento::kFeriasSobreAviso].value;
  }
  sheet.Add(evento::kTercoFeriasRescisao, {total / 3});
}

}  // namespace

Settlement Settle(const Job& job, const Contract& contract, const Termination& termination,
                  TnClientDataSet& typed) {
  Settlement settlement{PaySheet(job.events, contract)};
  // A complement pays only what is typed for it.
  if (termination.complement == kRescisaoOriginal) {
    const Remuneration remuneration(contract, termination.date);
    AddLastMonth(settlement, termination.date);
    settlement.remuneration = remuneration.Monthly(kNotice);
    const Date noticeEnd = AddNotice(settlement, remuneration, termination);
    Add13thSalary(settlement, remuneration, termination, noticeEnd);
    AddVacations(job, settlement, remuneration, termination, noticeEnd);
  }
  PaySheet& sheet = settlement.sheet;
  for (const auto& row : typed) sheet.AddTyped(row);
  const TaxTables tables(termination.date.FirstOfMonth(), job.PaymentDate(termination.payment));
  WithholdOnMonth(sheet, tables);
  WithholdOn13thSalary(sheet, tables);
  WithholdOnProfitShare(sheet, tables);
  DepositFgts(sheet);
  if (termination.rights.fgtsFineShare > 0)
    AddFgtsFine(sheet, termination.fgtsBalance, termination.rights.fgtsFineShare);
  sheet.Close();
  return settlement;
}

}  // namespace folha::calculation
