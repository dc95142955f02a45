/*
 * Calculates vacation receipts, other than those of a termination, and stores their events, income
 * tax, details and net value. For each receipt, CalculateReceipt fills a pay sheet step by step:
 * the days through AddDays, the typed events, the advance of the 13th salary, then the
 * withholdings and deposits that depend on all of these. The sheet is closed before its rows and
 * its net value are taken. ShareOf decides how much of the vacation a receipt pays when it is
 * split into instalments.
 */
#include "platform/payroll/calculation/calculations.h"
#include "platform/payroll/calculation/remuneration.h"
#include "platform/payroll/calculation/result_tables.h"
#include "platform/payroll/calculation/withholding.h"
#include "platform/payroll/codes.h"

namespace folha::calculation {
namespace {

// INSTALMENTS adds up the percentages of all the receipts of the same vacation, although a run
// reads only one sequence number. ShareOf needs that sum for the main receipt.
constexpr std::string_view kReceipts = R"(
    SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DIASFERIAS, DIASABONO,
           DIASDOBROFERIAS, DIASDOBROABONO, PAGAUMTERCO, PAGAADTO13, DATAPGTO, PERCENTUALRECIBOFERIAS,
           (SELECT SUM(I.PERCENTUALRECIBOFERIAS) FROM RECIBOFERIAS I
             WHERE I.CODIGOEMPRESA = R.CODIGOEMPRESA AND I.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
               AND I.DATAINICIAL = R.DATAINICIAL AND I.DATAINICIALFERIAS = R.DATAINICIALFERIAS) AS INSTALMENTS
      FROM RECIBOFERIAS R
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR BETWEEN :first AND :last
       AND DATAINICIALFERIAS BETWEEN :since AND :until AND SEQRECIBOFERIAS = :sequence
       AND TIPORECIBO <> :atTermination
     ORDER BY 1, 2)";

// The names in capitals are those of the receipt's key, which CalculateReceipt passes as the
// parameters.
constexpr std::string_view kTypedEvents = R"(
    SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO
      FROM FERIASMOVIM
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR = :first AND DATAINICIAL = :DATAINICIAL
       AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND SEQRECIBOFERIAS = :SEQRECIBOFERIAS)";

// A debit that has been settled stays so.
constexpr std::string_view kSetDebit = R"(
    INSERT INTO DEBITOFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
                             VALORDEBITO)
    VALUES (:company, :first, :DATAINICIAL, :DATAINICIALFERIAS, :SEQRECIBOFERIAS, :net)
        ON CONFLICT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS)
        DO UPDATE SET VALORDEBITO = EXCLUDED.VALORDEBITO)";

// The main event of each set comes with its averages of variable pay. The first set also prices
// the days granted late.
constexpr PayEvents kDaysTaken{evento::kFerias, evento::kMediaHorasFerias, evento::kMediaValorFerias};
constexpr PayEvents kDaysSold{evento::kAbono, evento::kMediaHorasAbono, evento::kMediaValorAbono};
constexpr double kAdvancePercent = 50;

/// The part of the vacation that a receipt pays. Without a percentage, the main receipt pays what the
/// instalments leave, and a further one only what is typed.
double ShareOf(const TnClientDataSet& receipt) {
  const double percent = receipt["PERCENTUALRECIBOFERIAS"].AsFloat();
  // With an instalment of 30 percent, that receipt pays 0.3 of the vacation and the main one, left
  // without a percentage, 1 - 30 / 100 = 0.7.
  if (percent > 0) return percent / 100;
  return receipt["SEQRECIBOFERIAS"] == kMainReceipt ? 1 - receipt["INSTALMENTS"].AsFloat() / 100 : 0;
}

void AddDays(PaySheet& sheet, const Remuneration& remuneration, const TnClientDataSet& receipt,
             TnClientDataSet& typed) {
  const Date period = receipt["DATAINICIAL"].AsDate();
  const double share = ShareOf(receipt);
  const auto pay = [&](const PayEvents& events, int third, double days) {
    // The share scales the money only; the days are passed on whole. A receipt for 20 days with a
    // share of 0.7 pays for 14 but still shows 20.
    const double paid = remuneration.Pay(sheet, events, share * days / kDaysOfPay, days, period);
    // A typed third takes the place of this one: typed without a value, it is held back.
    if (receipt["PAGAUMTERCO"].AsBoolean() && !typed.Locate("CODIGOEVENTO", {third})) {
      sheet.Add(third, {paid / 3});
    }
  };
  pay(kDaysTaken, evento::kTercoFerias, receipt["DIASFERIAS"].AsFloat());
  pay(kDaysSold, evento::kTercoAbono, receipt["DIASABONO"].AsFloat());

  // Days granted too late are paid a second time, with their third, as a penalty that is not taxed.
  const double late = receipt["DIASDOBROFERIAS"].AsFloat() + receipt["DIASDOBROABONO"].AsFloat();
  // Late days that were sold are priced like days taken. If the repeated pay is 900, the event is
  // worth 900 + 300 = 1200, and this third does not depend on PAGAUMTERCO.
  const double again = remuneration.Monthly(kDaysTaken, period) * share * late / kDaysOfPay;
  sheet.Add(evento::kFeriasEmDobro, {again + again / 3, late});
}

void CalculateReceipt(const Job& job, const TnClientDataSet& receipt) {
  const Date start = receipt["DATAINICIALFERIAS"].AsDate();
  // A receipt without a payment date starts from the first day of the vacation.
  const Date payment = job.PaymentDate(receipt["DATAPGTO"].IsNull() ? start : receipt["DATAPGTO"]);
  const Contract contract =
      LoadContract(job.selection.company, receipt["CODIGOFUNCCONTR"].AsInteger(), start);
  const Selection employee = Selection::Of(contract);
  const DocumentKey key{{"DATAINICIAL", receipt["DATAINICIAL"]},
                        {"DATAINICIALFERIAS", start},
                        {"SEQRECIBOFERIAS", receipt["SEQRECIBOFERIAS"]}};
  ResultTable events("FERIASEVENTO", employee, key, kEventColumns);
  ResultTable taxWithheld("IRRFFOLHA", employee, key, "VALORIRRF");
  // The details are filed under the month in which the vacation starts.
  DetailTables details(employee, key, start.FirstOfMonth(), payment, job.request.keepMemory);

  PaySheet sheet(job.events, contract);
  const Remuneration remuneration(contract, start);
  const Cursor typed = ExecutarSQL(kTypedEvents, employee.With(key));
  AddDays(sheet, remuneration, receipt, *typed);
  for (const auto& row : *typed) sheet.AddTyped(row);
  // Only the main receipt advances the 13th salary, so instalments do not pay it again. If this
  // year's was already advanced, the user gets a notice and the rest of the receipt is still
  // calculated.
  if (receipt["PAGAADTO13"].AsBoolean() && receipt["SEQRECIBOFERIAS"] == kMainReceipt) {
    if (Advanced13th(contract, start) > 0) {
      job.notices.AddAviso("O 13º salário deste ano já foi adiantado.", contract.company, contract.code);
    } else {
      remuneration.Advance13th(sheet, kAdvancePercent);
    }
  }
  // The withholdings read the sheet's bases, so every earning, typed or calculated, must be on it
  // by now.
  WithholdOnVacation(sheet, TaxTables(start.FirstOfMonth(), payment));
  // The FGTS of the days taken is deposited by the payrolls of their months.
  DepositFgtsOn13thSalary(sheet);
  // Closing comes after the last event and before the net value is read for the debit.
  sheet.Close();

  AddEventRows(events, sheet);
  taxWithheld.Add(contract.code, {sheet[evento::kIrrfFerias].value});
  details.Add(sheet);
  events.Write();
  taxWithheld.Write();
  details.Write();

  TParams debit = employee.With(key);
  // The net value is recorded as the receipt's debit; a new calculation replaces the amount and
  // leaves the other columns of the row alone.
  debit.Set("net", sheet[evento::kLiquido].value);
  ExecutarSQLDireto(kSetDebit, debit);
}

}  // namespace

int CalculateVacations(const Job& job) {
  TParams params = job.OnDayOrInMonth(job.request.start);
  // One run handles a single sequence number, so the main receipts and each further instalment
  // need runs of their own.
  params.Set("sequence", job.request.receiptSequence);
  params.Set("atTermination", tipo_recibo::kRescisao);
  const Cursor receipts = ExecutarSQL(kReceipts, params);
  for (const auto& receipt : *receipts) CalculateReceipt(job, receipt);
  return receipts->RecordCount();
}

}  // namespace folha::calculation
