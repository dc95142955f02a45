/*
 * Turns a salary and its averages of variable pay into events on a sheet, and finds what was
 * already advanced of the 13th salary. Pay does the work for any share of a month, and Advance13th
 * is Pay with the advance's events. Advanced13th looks for those same three events in stored
 * payrolls and vacation receipts, so both rely on kAdvance.
 */
#include "platform/payroll/calculation/remuneration.h"

#include "platform/payroll/hourly_wage.h"

namespace folha::calculation {
namespace {

constexpr PayEvents kAdvance{evento::kAdiantamento13, evento::kMediaHorasAdiantamento13,
                             evento::kMediaValorAdiantamento13};

// The payment date sets the upper limit: a payroll of the same year that is paid after the day
// does not count yet.
constexpr std::string_view kAdvancedInPayrolls = R"(
    SELECT SUM(C.VALOREVENTO)
      FROM PERIODOCALCULO P
      JOIN CALCULOEVENTO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO
     WHERE C.CODIGOEMPRESA = :company AND C.CODIGOFUNCCONTR = :contract
       AND P.COMPET >= :january AND P.DATAPGTO <= :day AND C.CODIGOEVENTO IN (:salary, :hours, :money))";

// The year is judged by the start of the vacation, so a receipt paid in late December for a
// vacation starting in January counts towards the new year.
constexpr std::string_view kAdvancedInVacations = R"(
    SELECT SUM(E.VALOREVENTO)
      FROM RECIBOFERIAS R
      JOIN FERIASEVENTO E
     USING (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS)
     WHERE R.CODIGOEMPRESA = :company AND R.CODIGOFUNCCONTR = :contract
       AND R.DATAINICIALFERIAS >= :january AND R.DATAPGTO <= :day
       AND E.CODIGOEVENTO IN (:salary, :hours, :money))";

}  // namespace

// Rounds the sum once, whereas Pay rounds its three parts, so the two can differ by a cent for a
// full month.
double Remuneration::Monthly(const PayEvents& events, Date period) const {
  return RoundValor(contract_.monthlySalary + variablePay_.MonthlyWorth(events.hoursAverage, period) +
                    variablePay_.MonthlyWorth(events.moneyAverage, period));
}

double Remuneration::Pay(PaySheet& sheet, const PayEvents& events, double share, double reference,
                         Date period) const {
  // Each part is rounded before it is added, so the returned sum matches the amounts handed to the
  // sheet. With a salary of 3000.00, 10 days of 30 give 1000.00. An hours average of 100.00 at
  // 15.00 an hour shows 6.67 hours, kept as 400.2 minutes.
  const double salary = RoundValor(contract_.monthlySalary * share);
  const double hours = RoundValor(variablePay_.MonthlyWorth(events.hoursAverage, period) * share);
  const double money = RoundValor(variablePay_.MonthlyWorth(events.moneyAverage, period) * share);
  // With a share of zero no event appears, even if there is a reference, because Add drops events
  // without value and base.
  sheet.Add(events.salary, {salary, reference});
  // The hours that the amount pays, to the hundredth of an hour by which they are shown, kept in minutes.
  sheet.Add(events.hoursAverage, {hours, RoundValor(Dividir(hours, contract_.hourlyWage)) * kMinutesPerHour});
  sheet.Add(events.moneyAverage, {money});
  return salary + hours + money;
}

void Remuneration::Advance13th(PaySheet& sheet, double percent) const {
  Pay(sheet, kAdvance, percent / 100, percent);
}

double Advanced13th(const Contract& contract, Date day) {
  // Bound by position: both statements first mention their parameters in this order, so a change
  // to one must be made in the other and here.
  const Values values{contract.company, contract.code,         Date(day.Year(), 1, 1), day,
                      kAdvance.salary,  kAdvance.hoursAverage, kAdvance.moneyAverage};
  return QueryValue(kAdvancedInPayrolls, values).AsFloat() +
         QueryValue(kAdvancedInVacations, values).AsFloat();
}

}  // namespace folha::calculation
