/*
 * Loads the INSS and income tax tables, each version marked by the first day on which it holds, so
 * that one run can calculate months on both sides of a change. INSS rows store only their upper
 * limit; income tax rows also store a lower one, which AddIrrfBrackets derives.
 */
#include "platform/payroll/calculation/tax_tables.h"
#include "host/database/sample/topics.h"
#include "platform/core/number.h"

namespace folha::host::sample {
namespace {

using Income = calculation::IrrfTable::Income;

// Stands in for infinity in the last bracket, as the column holds a number.
constexpr double kNoLimit = 999'999'999'999.99;

struct Bracket {
  double upTo;
  double rate;
  double subtract;
};

// Brackets must come in ascending order, because each one starts where the previous ended.
void AddIrrfBrackets(Date since, Income kind, std::initializer_list<Bracket> brackets) {
  Rows rows;
  double from = 0;
  for (const Bracket& bracket : brackets) {
    rows.push_back({since, kind, from, bracket.upTo, bracket.rate, bracket.subtract});
    // One cent above the limit: after 2259.20 the next bracket starts at 2259.21. Rounding removes
    // the binary residue of the addition, which would otherwise reach the stored limit.
    from = RoundValor(bracket.upTo + 0.01);
  }
  InsertRows("FAIXAIRRF", "DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, PARCELADEDUZIR", rows);
}

}  // namespace

// The public tables of 2024 and 2025.
void AddTaxTables() {
  const Date january2024(2024, 1, 1);
  const Date january2025(2025, 1, 1);
  InsertRows("FAIXAINSS", "DATAINICIAL, LIMITEATE, ALIQUOTA",
             {{january2024, 1412.00, 7.5},
              {january2024, 2666.68, 9},
              {january2024, 4000.03, 12},
              {january2024, 7786.02, 14},
              {january2025, 1518.00, 7.5},
              {january2025, 2793.88, 9},
              {january2025, 4190.83, 12},
              {january2025, 8157.41, 14}});

  const Date february2024(2024, 2, 1);
  const Date may2025(2025, 5, 1);
  InsertRows("TABELAIRRF", "DATAINICIAL, DEDUCAODEPEND, DEDUCAOSIMPLIFICADA",
             {{february2024, 189.59, 564.80}, {may2025, 189.59, 607.20}});
  // The amount to subtract makes up for the lower rates of the brackets below: 7.5% of 2259.20 is
  // 169.44, and 7.5 points more on 2826.65 bring it to 381.44. A pay of 3000.00 thus owes 450.00 -
  // 381.44 = 68.56.
  AddIrrfBrackets(february2024, Income::Pay,
                  {{2259.20, 0, 0},
                   {2826.65, 7.5, 169.44},
                   {3751.05, 15, 381.44},
                   {4664.68, 22.5, 662.77},
                   {kNoLimit, 27.5, 896.00}});
  AddIrrfBrackets(may2025, Income::Pay,
                  {{2428.80, 0, 0},
                   {2826.65, 7.5, 182.16},
                   {3751.05, 15, 394.16},
                   {4664.68, 22.5, 675.49},
                   {kNoLimit, 27.5, 908.73}});
  AddIrrfBrackets(february2024, Income::ProfitSharing,
                  {{7640.80, 0, 0},
                   {9922.28, 7.5, 573.06},
                   {13167.00, 15, 1317.23},
                   {16380.38, 22.5, 2304.76},
                   {kNoLimit, 27.5, 3123.78}});
  AddIrrfBrackets(may2025, Income::ProfitSharing,
                  {{8214.40, 0, 0},
                   {9922.28, 7.5, 616.08},
                   {13167.00, 15, 1360.25},
                   {16380.38, 22.5, 2347.78},
                   {kNoLimit, 27.5, 3166.80}});
}

}  // namespace folha::host::sample
