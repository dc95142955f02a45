/*
 * Calculates the stored payroll periods of one type and competence and replaces their results. For
 * a period, the tax tables, vacations and typed events are read first, then each contract still in
 * service gets a sheet that is filled, taxed, closed and handed to PayrollTables. Creating
 * PayrollTables deletes the period's earlier rows, while the new ones wait in memory until Write,
 * after the last contract. The order within a sheet matters: withholding works on the pay already
 * added, and Close must come before the sheet is stored or split.
 */
#include <algorithm>

#include "platform/core/number.h"
#include "platform/payroll/calculation/calculations.h"
#include "platform/payroll/calculation/month_pay.h"
#include "platform/payroll/calculation/remuneration.h"
#include "platform/payroll/calculation/result_tables.h"
#include "platform/payroll/calculation/withholding.h"
#include "platform/payroll/codes.h"

namespace folha::calculation {
namespace {

constexpr std::string_view kPeriods = R"(
    SELECT CODIGOPERCALCULO, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO
      FROM PERIODOCALCULO
     WHERE CODIGOEMPRESA = :company AND CODIGOTIPOCALC = :type AND COMPET = :competence
     ORDER BY CODIGOPERCALCULO)";

constexpr std::string_view kTypedEvents = R"(
    SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO
      FROM MOVIMENTO
     WHERE CODIGOEMPRESA = :company AND CODIGOPERCALCULO = :period
       AND CODIGOFUNCCONTR BETWEEN :first AND :last)";

// Stored in CODIGOOUTEMP for a contract without service takers, so that its contributions still
// get a row.
constexpr int kNoTaker = 0;

/// Where a payroll is stored.
class PayrollTables {
 public:
  PayrollTables(const Job& job, const DocumentKey& key, Date payment)
      : employees_("FUNCPERCALCULO", job.selection, key, kHistoryColumns),
        events_("CALCULOEVENTO", job.selection, key, kEventColumns),
        byTaker_("CALCULORATEIO", job.selection, key, "CODIGOOUTEMP, " + std::string(kEventColumns)),
        contributions_("IMPOSTOCALCULO", job.selection, key,
                       "CODIGOOUTEMP, BASEINSS, VALORINSS, BASEFGTS, VALORFGTSNORM, VALORFGTS13"),
        details_(job.selection, key, job.request.competence, payment, job.request.keepMemory) {}

  // Expects a closed sheet, because Split works on closed sheets. The whole sheet goes to the
  // event table in either case; takers add their parts in a table of their own.
  void Add(const PaySheet& sheet) {
    const Contract& contract = sheet.Employee();
    employees_.Add(contract.code, contract.history);
    AddEventRows(events_, sheet);
    details_.Add(sheet);
    if (contract.takers.empty()) AddContributions(sheet, kNoTaker);

    std::vector<PaySheet::Weight> weights;
    // Money and hours follow the same percentage here. Without takers there are no weights, hence
    // no parts, and the loop below does not run.
    for (const TakerShare& share : contract.takers) weights.push_back({share.percent, share.percent});
    // Parts come in the order of the weights, so this iterator advances in step with them.
    auto share = contract.takers.begin();
    for (const PaySheet& part : sheet.Split(weights)) {
      AddEventRows(byTaker_, part, {share->taker});
      AddContributions(part, share->taker);
      ++share;
    }
  }

  void Write() {
    for (ResultTable* table : {&employees_, &events_, &byTaker_, &contributions_}) table->Write();
    details_.Write();
  }

 private:
  // The INSS value includes what was withheld on vacations, but the base does not: 300.00 on the
  // month and 120.00 on vacations are stored as 420.00. The two FGTS bases are summed into one
  // column, while their values stay apart.
  void AddContributions(const PaySheet& sheet, int taker) {
    const Amounts inss = sheet[evento::kInss];
    const Amounts fgts = sheet[evento::kFgts];
    const Amounts fgts13 = sheet[evento::kFgts13];
    contributions_.Add(sheet.Employee().code,
                       {taker, inss.base, RoundValor(inss.value + sheet[evento::kInssRetidoFerias].value),
                        RoundValor(fgts.base + fgts13.base), fgts.value, fgts13.value});
  }

  ResultTable employees_;
  ResultTable events_;
  ResultTable byTaker_;
  ResultTable contributions_;
  DetailTables details_;
};

// A 13th-salary advance that is asked for as a percentage takes the year's averages along.
void AddTyped(PaySheet& sheet, const TnClientDataSet& row, Date day) {
  // A row with reference 50 and value 0 pays half the salary and half the averages. Once a value
  // is typed, it is taken as it stands, without averages.
  if (row["CODIGOEVENTO"] == evento::kAdiantamento13 && row["VALOREVENTO"].AsFloat() == 0) {
    Remuneration(sheet.Employee(), day).Advance13th(sheet, row["REFEREVENTO"].AsFloat());
  } else {
    sheet.AddTyped(row);
  }
}

void CalculatePayroll(const Job& job, const TnClientDataSet& period) {
  const Value& code = period["CODIGOPERCALCULO"];
  const Date last = period["DATAFINALFOLHA"].AsDate();
  const Date payment = job.PaymentDate(period["DATAPGTO"]);
  // Throws when no tax table is in force. Standing before PayrollTables, it does so while the
  // period's earlier rows are still there.
  const TaxTables tables(job.request.competence, payment);
  const VacationsInMonth vacations(job.selection, period["DATAINICIALFOLHA"].AsDate(), last);
  const Cursor typed = ExecutarSQL(kTypedEvents, job.selection.With({{"period", code}}));
  // SetRange below searches by this index; one query thus serves all contracts of the period.
  typed->SetIndexFieldNames("CODIGOFUNCCONTR");

  PayrollTables results(job, {{"CODIGOPERCALCULO", code}}, payment);
  for (const auto& [contractCode, contract] : LoadContracts(job.selection, last)) {
    // The month in which a contract ends is paid by its termination.
    if (!contract.dismissal.IsZero() && contract.dismissal <= last) continue;

    PaySheet sheet(job.events, contract);
    // Other types of payroll start empty and consist of what was typed and what is withheld on it.
    if (job.request.type == tipo_calculo::kMensal) {
      // If 30 days are due and the vacation takes 10, 20 are paid; a vacation longer than the days
      // due leaves 0, not a negative salary.
      AddSalary(sheet, evento::kSalario,
                std::max(0, DaysOfSalary(contract, last) - vacations.CarryInto(sheet)));
      DeductHealthPlan(sheet);
    }
    typed->SetRange({contractCode});
    for (const auto& row : *typed) AddTyped(sheet, row, last);
    // Nothing to pay means no rows at all, and those of an earlier calculation are already
    // deleted.
    if (sheet.Lines().empty()) continue;

    WithholdOnMonth(sheet, tables);
    WithholdOnProfitShare(sheet, tables);
    DepositFgts(sheet);
    sheet.Close();
    results.Add(sheet);
  }
  results.Write();
}

}  // namespace

// Returns the number of periods found, not of payslips; 0 means that no period matches the type
// and competence.
int CalculatePayrolls(const Job& job) {
  const Cursor periods = ExecutarSQL(
      kPeriods, job.selection.With({{"type", job.request.type}, {"competence", job.request.competence}}));
  for (const auto& period : *periods) CalculatePayroll(job, period);
  return periods->RecordCount();
}

}  // namespace folha::calculation
