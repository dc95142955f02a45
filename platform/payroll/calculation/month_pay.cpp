/*
 * Works out what a month owes for its days: vacation shares, salary or lessons, and the health
 * plan. VacationsInMonth reads the receipts of a whole run of contracts at once and keeps each
 * contract's shares, which CarryInto later adds to one sheet at a time. The other functions take
 * all they need from the sheet's own contract. Results go through PaySheet::Add, so repeated
 * amounts for one event add up in a single line.
 */
#include "platform/payroll/calculation/month_pay.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/payroll/hourly_wage.h"
#include "platform/payroll/vacation/vacation_days.h"

namespace folha::calculation {
namespace {

// Takes each vacation that overlaps the span by even one day, so one that crosses a month's end is
// found in both months.
constexpr std::string_view kVacationEvents = R"(
    SELECT R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS, R.DATAFINALFERIAS, R.DIASFERIAS, R.DATAABONO, R.DIASABONO,
           R.SEQRECIBOFERIAS, E.CODIGOEVENTO, E.REFEREVENTO, E.VALOREVENTO
      FROM RECIBOFERIAS R
      JOIN FERIASEVENTO E ON E.CODIGOEMPRESA = R.CODIGOEMPRESA AND E.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
       AND E.DATAINICIAL = R.DATAINICIAL AND E.DATAINICIALFERIAS = R.DATAINICIALFERIAS
       AND E.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS
     WHERE R.CODIGOEMPRESA = :company AND R.CODIGOFUNCCONTR BETWEEN :first AND :last
       AND R.TIPORECIBO <> :atTermination AND R.DATAINICIALFERIAS <= :until AND R.DATAFINALFERIAS >= :since)";

/// The month's event for something that the receipt withheld; 0 for any other event.
int WithheldAs(int receiptEvent) {
  switch (receiptEvent) {
    case evento::kInssFerias: return evento::kInssRetidoFerias;
    case evento::kIrrfFerias: return evento::kIrrfRetidoFerias;
    case evento::kPensaoFerias: return evento::kPensaoRetidaFerias;
    default: return 0;
  }
}

}  // namespace

VacationsInMonth::VacationsInMonth(const Selection& selection, Date from, Date to) {
  const Cursor rows = ExecutarSQL(
      kVacationEvents,
      selection.With({{"atTermination", tipo_recibo::kRescisao}, {"since", from}, {"until", to}}));
  for (const auto& row : *rows) {
    const TControleFerias vacation{.start = row["DATAINICIALFERIAS"].AsDate(),
                                   .end = row["DATAFINALFERIAS"].AsDate(),
                                   .days = row["DIASFERIAS"].AsFloat(),
                                   .firstSoldDay = row["DATAABONO"].AsDate(),
                                   .soldDays = row["DIASABONO"].AsFloat()};
    // Both shares are counted from the vacation's start, not from the month's. Of 30 days from 22
    // March, with none sold, April runs from 10/30 to 30/30: 1000.00 gives March 333.33 and April
    // 666.67, and nothing is lost to rounding.
    const double start = Dividir(vacation.DaysTakenBetween(vacation.start, from - 1), vacation.DaysTaken());
    const double end = Dividir(vacation.DaysTakenBetween(vacation.start, to), vacation.DaysTaken());

    // An instalment pays the same days as its main receipt.
    const double days = row["SEQRECIBOFERIAS"] == kMainReceipt ? row["REFEREVENTO"].AsFloat() : 0;
    shares_[row["CODIGOFUNCCONTR"].AsInteger()].emplace_back(
        row["CODIGOEVENTO"].AsInteger(),
        Amounts{PartBetween(row["VALOREVENTO"].AsFloat(), start, end), PartBetween(days, start, end, 0)});
  }
}

int VacationsInMonth::CarryInto(PaySheet& sheet) const {
  const auto found = shares_.find(sheet.Employee().code);
  if (found == shares_.end()) return 0;

  // Builds up what the receipt paid out for these days: vacation pay less what was withheld. A
  // share of 666.67 with 50.00 withheld makes 616.67.
  double net = 0;
  for (const auto& [code, share] : found->second) {
    const EventKind& event = sheet.Kind(code);
    if (const int withheld = WithheldAs(code)) {
      sheet.Add(withheld, {share.value});
      net -= share.value;
    } else if (event.taxation == tributacao::kFerias) {
      // Only a reference in days is carried over.
      sheet.Add(code, {share.value, event.referenceKind == tipo_referencia::kDias ? share.reference : 0});
      net += share.value;
    }
  }
  sheet.Add(evento::kLiquidoFeriasPago, {net});
  // Read back from the sheet, so days that it already held under this event count too.
  return RoundToInt(sheet[evento::kFerias].reference);
}

int DaysOfSalary(const Contract& contract, Date last) {
  // A full February gives 28 and a full March 31, and both become 30. An admission on 10 February
  // of a 28-day month gives 19. The admission must not lie after `last`, or the count falls to
  // zero or below.
  const int days = last - std::max(contract.admission, last.FirstOfMonth()) + 1;
  return days == last.DaysInMonth() ? kDaysOfPay : std::min(days, kDaysOfPay);
}

void AddSalary(PaySheet& sheet, int event, int days) {
  const Contract& contract = sheet.Employee();
  const double share = static_cast<double>(days) / kDaysOfPay;
  if (contract.lessons.empty()) {
    // References of events in hours are kept in minutes: 15 days of 13200 minutes are 6600.
    const bool hours = sheet.Kind(event).referenceKind == tipo_referencia::kHoras;
    sheet.Add(event, {contract.monthlySalary * share, hours ? contract.monthlyMinutes * share : days});
  }
  // Empty for anyone but a teacher, for whom `event` goes unused. Class types share the same two
  // events, and their amounts add up there.
  for (const Lessons& lessons : contract.lessons) {
    sheet.Add(evento::kHorasAula,
              {lessons.taught * lessons.wage * share, lessons.taught * kMinutesPerHour * share});
    sheet.Add(evento::kDsrProfessor,
              {lessons.rested * lessons.wage * share, lessons.rested * kMinutesPerHour * share});
  }
}

void DeductHealthPlan(PaySheet& sheet) {
  // The sheet keeps the single fees beside their total. Without fees the total is zero and Add
  // creates no line.
  sheet.planFees = sheet.Employee().planFees;
  double total = 0;
  for (const PlanFee& fee : sheet.planFees) total += fee.amount;
  sheet.Add(evento::kPlanoSaude, {total, kDaysOfPay});
}

}  // namespace folha::calculation
