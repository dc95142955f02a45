/*
 * Loads the INSS and IRRF tables in force on a day and applies them to pay. Both constructors take
 * the latest table that starts on or before the day and throw if there is none. INSS then charges
 * each slice of pay at its own rate, while IRRF picks one bracket for the whole base; both walk
 * the brackets in the ascending order set by the queries.
 */
#include "platform/payroll/calculation/tax_tables.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/data/sql.h"

namespace folha::calculation {
namespace {

constexpr std::string_view kInssBrackets = R"(
    SELECT LIMITEATE, ALIQUOTA
      FROM FAIXAINSS
     WHERE DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM FAIXAINSS WHERE DATAINICIAL <= :day)
     ORDER BY LIMITEATE)";

constexpr std::string_view kIrrfBrackets = R"(
    SELECT T.DEDUCAODEPEND, T.DEDUCAOSIMPLIFICADA, F.TIPOALIQUOTA, F.LIMITEATE, F.ALIQUOTA, F.PARCELADEDUZIR
      FROM TABELAIRRF T
      JOIN FAIXAIRRF F ON F.DATAINICIAL = T.DATAINICIAL
     WHERE T.DATAINICIAL = (SELECT MAX(DATAINICIAL) FROM TABELAIRRF WHERE DATAINICIAL <= :day)
     ORDER BY F.LIMITEATE)";

Cursor BracketsInForce(std::string_view sql, std::string_view tax, Date day) {
  Cursor brackets = ExecutarSQL(sql, Values{day});
  if (brackets->IsEmpty()) throw Exception(Format("Não há tabela de %s vigente em %s.", {tax, day}));
  return brackets;
}

}  // namespace

InssTable::InssTable(Date competence) {
  const Cursor rows = BracketsInForce(kInssBrackets, "INSS", competence);
  for (const auto& row : *rows) brackets_.push_back({row["LIMITEATE"].AsFloat(), row["ALIQUOTA"].AsFloat()});
}

std::vector<InssTable::Slice> InssTable::Slices(double pay) const {
  std::vector<Slice> slices;
  double floor = 0;
  double sum = 0;
  for (const Bracket& bracket : brackets_) {
    if (pay <= floor) break;
    const double slice = std::min(pay, bracket.upTo) - floor;
    // A slice gets the growth of the rounded total. Running sums of 10.004 and 20.008 give 10.00
    // and 10.01, which add up to 20.01; rounding each slice alone would lose the cent.
    const double before = RoundValor(sum);
    sum += slice * bracket.rate / 100;
    slices.push_back({slice, bracket.rate, RoundValor(sum) - before});
    floor = bracket.upTo;
  }
  return slices;
}

IrrfTable::IrrfTable(Date payment) {
  const Cursor rows = BracketsInForce(kIrrfBrackets, "IRRF", payment);
  // The join repeats the deductions on each bracket, so the first row is enough; BracketsInForce
  // ensures that there is one.
  perDependant_ = (*rows)["DEDUCAODEPEND"].AsFloat();
  simplifiedDeduction_ = (*rows)["DEDUCAOSIMPLIFICADA"].AsFloat();
  for (const auto& row : *rows) {
    brackets_.push_back({static_cast<Income>(row["TIPOALIQUOTA"].AsInteger()), row["LIMITEATE"].AsFloat(),
                         row["ALIQUOTA"].AsFloat(), row["PARCELADEDUZIR"].AsFloat()});
  }
}

// Limits are inclusive and compared with the rounded base. If 10% less 200.00 applies up to 3000,
// a base of 2500 in that bracket pays 50.00. A negative result becomes zero, and a base above the
// last limit of its kind of income throws.
IrrfTable::Tax IrrfTable::On(double base, Income income) const {
  const double rounded = RoundValor(base);
  for (const Bracket& bracket : brackets_) {
    if (bracket.income != income || rounded > bracket.upTo) continue;
    return {bracket.rate, std::max(0.0, RoundValor(rounded * bracket.rate / 100 - bracket.subtract))};
  }
  throw Exception(Format("A tabela de IRRF não tem faixa para a base %s.", {FormatMoney(base)}));
}

}  // namespace folha::calculation
