/*
 * Works out INSS, alimony, income tax and FGTS from the bases of a pay sheet and adds them to it
 * as events. The kinds of income share the same steps, and a TaxEvents constant says under which
 * codes each one stores its results. INSS comes first, since alimony is taken after it, and both
 * lower the income tax. The functions read what is already on the sheet, so the earnings have to
 * be added before them, and the FGTS deposits before the fine.
 */
#include "platform/payroll/calculation/withholding.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"

namespace folha::calculation {
namespace {

/// The events of one kind of income.
struct TaxEvents {
  // The constants below fill these fields by position. All are plain numbers, so a swapped pair
  // would still compile.
  int inss;
  int alimony;
  int irrf;
  int simplifiedDeduction;
};

constexpr TaxEvents kMonth{evento::kInss, evento::kPensao, evento::kIrrf, evento::kDeducaoSimplificada};
constexpr TaxEvents kVacation{evento::kInssFerias, evento::kPensaoFerias, evento::kIrrfFerias,
                              evento::kDeducaoSimplificadaFerias};
constexpr TaxEvents k13th{evento::kInss13, evento::kPensao13, evento::kIrrf13,
                          evento::kDeducaoSimplificada13};

double WithholdInss(PaySheet& sheet, const InssTable& table, int event, double base, double withheld = 0) {
  Amounts inss{.base = base};
  for (const InssTable::Slice& slice : table.Slices(base)) {
    inss.value += slice.contribution;
    // The reference ends up as the rate of the last slice, while the value adds them all: 1000 at
    // 8 percent and 2000 at 10 give 80 + 200 = 280, with reference 10.
    inss.reference = slice.rate;
    sheet.notes.push_back({event, Format("%s x %s%% = %s", {FormatMoney(slice.pay), FormatMoney(slice.rate),
                                                            FormatMoney(slice.contribution)})});
  }
  if (withheld > 0) sheet.notes.push_back({event, "Retido nas férias: -" + FormatMoney(withheld)});
  // The result stops at zero when the vacation receipt withheld more than the whole amount now
  // due.
  inss.value = std::max(0.0, RoundValor(inss.value - withheld));
  sheet.Add(event, inss);
  return inss.value;
}

// A percentage is taken of any pay after its INSS; a fixed amount is due once a month.
double WithholdAlimony(PaySheet& sheet, int event, double payAfterInss) {
  double total = 0;
  for (const Alimony& alimony : sheet.Employee().alimonies) {
    // Fixed amounts pass only under the month's own event, so vacations and the 13th salary bear
    // percentages alone.
    if (!alimony.percentage && event != evento::kPensao) continue;
    const double value =
        RoundValor(alimony.percentage ? payAfterInss * alimony.amount / 100 : alimony.amount);
    // A percentage of zero or negative pay leaves no entry for the beneficiary.
    if (value <= 0) continue;
    sheet.alimonies.push_back({event, alimony.beneficiary, value});
    total += value;
  }
  if (total > 0) sheet.Add(event, {.value = total, .base = std::max(0.0, payAfterInss)});
  return total;
}

void WithholdAlimonyAndIrrf(PaySheet& sheet, const IrrfTable& table, const TaxEvents& events, double pay,
                            double inss) {
  const double alimony = WithholdAlimony(sheet, events.alimony, pay - inss);
  const double forDependants = sheet.Employee().dependants * table.PerDependant();
  const double legal = inss + alimony + forDependants;
  const bool simplified = table.SimplifiedDeduction() > legal;
  // The larger deduction wins. With pay of 5000, INSS 500, no alimony and 400 for dependants, the
  // legal deductions are 900; against a simplified one of 600, the tax falls on 4100.
  const IrrfTable::Tax tax =
      table.On(pay - std::max(legal, table.SimplifiedDeduction()), IrrfTable::Income::Pay);

  // The documents take the simplified deduction from the stored base themselves, and a vacation receipt's
  // totals take the dependants too.
  double base = simplified ? pay : pay - legal;
  // In that example a vacation stores 4100 + 400 = 4500 as its base and passes the number of
  // dependants on.
  if (events.irrf == evento::kIrrfFerias && !simplified) {
    base += forDependants;
    sheet.dependants = sheet.Employee().dependants;
  }
  sheet.Add(events.irrf, {tax.value, tax.rate, std::max(0.0, base)});
  if (simplified) sheet.Add(events.simplifiedDeduction, {table.SimplifiedDeduction()});
}

void WithholdSeparately(PaySheet& sheet, const TaxTables& tables, const TaxEvents& events, int taxation) {
  const double pay = sheet.Base(taxation);
  if (pay <= 0) return;
  // The INSS is an argument of the call, so it is on the sheet before the alimony and the tax are
  // worked out.
  WithholdAlimonyAndIrrf(sheet, tables.irrf, events, pay, WithholdInss(sheet, tables.inss, events.inss, pay));
}

void AddAtItsRate(PaySheet& sheet, int event, double base, double share = 1) {
  // The share scales the rate that is shown as well as the value: a base of 1000 at 40 percent
  // with a share of 0.5 gives 200 at 20 percent.
  const double rate = sheet.Kind(event).rate * share;
  if (base > 0) sheet.Add(event, {base * rate / 100, rate, base});
}

}  // namespace

void WithholdOnMonth(PaySheet& sheet, const TaxTables& tables) {
  sheet.dependants = sheet.Employee().dependants;
  const double pay = sheet.Base(tributacao::kMensal);
  const double withVacation = pay + sheet.Base(tributacao::kFerias);
  if (withVacation <= 0) return;

  // INSS is worked out on month and vacation together. If 3000 in all owes 300 and the receipt
  // withheld 90, the month withholds 210, which is then deducted from the month's pay alone.
  const double inss =
      WithholdInss(sheet, tables.inss, kMonth.inss, withVacation, sheet[evento::kInssRetidoFerias].value);
  if (pay > 0) {
    WithholdAlimonyAndIrrf(sheet, tables.irrf, kMonth, pay, inss);
  } else {
    // A month spent on vacation still owes a fixed alimony, which the receipt did not withhold.
    WithholdAlimony(sheet, kMonth.alimony, 0);
  }
}

void WithholdOnVacation(PaySheet& sheet, const TaxTables& tables) {
  WithholdSeparately(sheet, tables, kVacation, tributacao::kFerias);
}

void WithholdOn13thSalary(PaySheet& sheet, const TaxTables& tables) {
  WithholdSeparately(sheet, tables, k13th, tributacao::k13);
}

void WithholdOnProfitShare(PaySheet& sheet, const TaxTables& tables) {
  const double share = sheet.Base(tributacao::kLucros);
  if (share <= 0) return;
  // Profit shares have their own table and take no deduction for INSS, alimony or dependants here.
  const IrrfTable::Tax tax = tables.irrf.On(share, IrrfTable::Income::ProfitSharing);
  sheet.Add(evento::kIrrfLucros, {tax.value, tax.rate, share});
}

void DepositFgts(PaySheet& sheet) {
  AddAtItsRate(sheet, evento::kFgts, sheet.Base(tributacao::kMensal) + sheet.Base(tributacao::kFerias));
  DepositFgtsOn13thSalary(sheet);
  AddAtItsRate(sheet, evento::kFgtsAviso, sheet.Base(tributacao::kAviso));
}

void DepositFgtsOn13thSalary(PaySheet& sheet) {
  // The advance counts here although WithholdOn13thSalary leaves it out.
  AddAtItsRate(sheet, evento::kFgts13, sheet.Base(tributacao::k13) + sheet.Base(tributacao::kAdiantamento13));
}

void AddFgtsFine(PaySheet& sheet, double balance, double share) {
  // The deposits are read from the sheet, so DepositFgts has to run first, or the fine would cover
  // the balance alone.
  const double deposits =
      sheet[evento::kFgts].value + sheet[evento::kFgts13].value + sheet[evento::kFgtsAviso].value;
  AddAtItsRate(sheet, evento::kMultaFgts, balance + deposits, share);
}

}  // namespace folha::calculation
