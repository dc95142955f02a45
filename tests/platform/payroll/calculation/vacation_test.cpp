/*
 * Runs the vacation calculation on stored receipts and compares the amounts it writes, so a change
 * of tax base, rounding or day count shows as a wrong figure. A test hires someone at a monthly
 * salary, stores a receipt with Grant, which also remembers its start date, and calls Receipt,
 * which calculates for that date and reads the events back. Grant therefore has to run before
 * Receipt. Several tests then run the month's payroll, which sets the receipt off against the
 * salary.
 */
#include "tests/platform/payroll/calculation/calculation_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using ::testing::ElementsAre;

class VacationCalculation : public CalculationTest {
 protected:
  /// Stores a receipt of thirty days, the sold ones last, with further assignments to its columns.
  void Grant(Date start, int sold = 0, std::string_view settings = "ORIGEMDADO = 2") {
    start_ = start;
    // From 07/07/2025 with ten days sold, this stores 20 days of vacation, a sale from 27/07, an
    // end on 05/08 and payment on 04/07. The end stays at start + 29 whatever is sold, and
    // DATAABONO is null when nothing is.
    Insert("RECIBOFERIAS",
           "DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, DATAPGTO",
           {period_, start, start + 29, 30 - sold, sold, sold ? Value(start + (30 - sold)) : Value(),
            start - 3});
    // The settings are pasted in after SET, so they must hold at least one assignment. The
    // condition names the contract alone: every receipt it has by now is changed.
    Sql(Format("UPDATE RECIBOFERIAS SET %s WHERE CODIGOFUNCCONTR = %d", {settings, kContract}));
  }

  EventValues Receipt(int type = tipo_calculo::kFerias) {
    Calculate({.type = type, .competence = start_.FirstOfMonth(), .start = start_});
    return Events("FERIASEVENTO");
  }

  const Date period_{2024, 3, 1};
  Date start_;
};

TEST_F(VacationCalculation, ThirtyDaysOnThreeThousand) {
  Hire(3000);
  Grant({2025, 7, 7});
  // INSS is taken on 4000, the vacation plus its third. The IRRF is (4000 - 607.20) x 15% - 394.16
  // = 114.76, and the net is 4000 - 373.41 - 114.76.
  const EventValues expected{{kFerias, 3000},
                             {kTercoFerias, 1000},
                             {kInssFerias, 373.41},
                             {kIrrfFerias, 114.76},
                             {kLiquido, 3511.83}};

  EXPECT_EQ(Receipt(), expected);

  // Calculated again, as collective vacation, it replaces its events and keeps its debit settled.
  Sql("UPDATE DEBITOFOLHA SET DATABAIXA = DATE '2025-07-04'");
  EXPECT_EQ(Receipt(tipo_calculo::kFeriasColetivas), expected);
  EXPECT_THAT(RowsOf("DEBITOFOLHA", "VALORDEBITO, DATABAIXA"), ElementsAre("3511,83|04/07/2025"));
}

TEST_F(VacationCalculation, SoldDaysAndTheAdvanceCarryAveragesButNoTax) {
  Hire(3000);
  EarnCommission(600);
  // Twenty days give 2000 of salary and 400 of average, the ten sold give 1000 and 200, and each
  // part has its own third. The advance is half of 3000 and of 600. The FGTS of 144 is 8% of that
  // 1800 and is not deducted from the net.
  Grant({2025, 7, 7}, 10, "PAGAADTO13 = '1'");

  // Only the 3200 of the days taken are taxed; the IRRF is (3200 - 607.20) x 7.5% - 182.16.
  EXPECT_EQ(Receipt(), (EventValues{{kFerias, 2000},
                                    {kMediaValorFerias, 400},
                                    {kTercoFerias, 800},
                                    {kAbono, 1000},
                                    {kMediaValorAbono, 200},
                                    {kTercoAbono, 400},
                                    {kAdiantamento13, 1500},
                                    {kMediaValorAdiantamento13, 300},
                                    {kInssFerias, 277.41},
                                    {kIrrfFerias, 12.30},
                                    {kFgts13, 144},
                                    {kLiquido, 6310.29}}));
}

TEST_F(VacationCalculation, The13thSalaryIsAdvancedOnceAYear) {
  Hire(3000);
  Type({2025, 9, 1}, kAdiantamento13, 50, {}, tipo_calculo::kAdiantamento13);
  // An assertion, because the rest proves nothing unless the advance of 50% was really paid in
  // September.
  ASSERT_EQ(Payroll({2025, 9, 1}, tipo_calculo::kAdiantamento13)[kLiquido], 1500);
  Grant({2025, 11, 3}, 0, "PAGAADTO13 = '1'");

  EXPECT_FALSE(Calculate({.type = tipo_calculo::kFerias, .start = start_}).Avisos().IsEmpty());
  EXPECT_FALSE(Events("FERIASEVENTO").contains(kAdiantamento13));
}

TEST_F(VacationCalculation, LateDaysArePaidAgainAndAThirdCanBeHeldBack) {
  Hire(3000);
  Grant({2025, 7, 7}, 0, "DIASDOBROFERIAS = 6");
  Insert("FERIASMOVIM", "DATAINICIAL, DATAINICIALFERIAS, CODIGOEVENTO, VALOREVENTO",
         {period_, start_, kTercoFerias, 0});

  // The six late days pay 4000 / 30 x 6 = 800, third included. The zero typed for the third
  // removes that event. INSS is that of 3000, so the 800 stays out of its base.
  EXPECT_EQ(
      Receipt(),
      (EventValues{{kFerias, 3000}, {kFeriasEmDobro, 800}, {kInssFerias, 253.41}, {kLiquido, 3546.59}}));
}

TEST_F(VacationCalculation, AMainReceiptPaysWhatItsInstalmentsLeaveAndTheMonthCountsItsDaysOnce) {
  Hire(3000);
  Grant({2025, 8, 20});
  Insert(
      "RECIBOFERIAS",
      "DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, SEQRECIBOFERIAS, PERCENTUALRECIBOFERIAS",
      {period_, start_, start_ + 29, 30, 2, 40});
  // The second receipt pays 40% of 3000, which leaves 1800 to the main one. It has to be stored
  // before this calculation to be deducted.
  EXPECT_EQ(Receipt()[kFerias], 1800);

  Calculate({.type = tipo_calculo::kFerias, .competence = {2025, 8, 1}, .receiptSequence = 2});
  // Both receipts cover the same dates. August still has 12 vacation days, worth 1200, and 18 days
  // of salary, not 24 and 6.
  EventValues august = Payroll({2025, 8, 1});
  EXPECT_EQ(august[kSalario], 1800);
  EXPECT_EQ(august[kFerias], 1200);
}

TEST_F(VacationCalculation, EachMonthTakesBackItsShareOfTheReceipt) {
  Hire(3000);
  Grant({2025, 8, 20});
  Receipt();

  // Twelve of the thirty days fall in August. Its INSS is that of 3400, less the 149.36 already withheld.
  EXPECT_EQ(Payroll({2025, 8, 1}), (EventValues{{kSalario, 1800},
                                                {kFerias, 1200},
                                                {kTercoFerias, 400},
                                                {kLiquidoFeriasPago, 1404.74},
                                                {kInssRetidoFerias, 149.36},
                                                {kIrrfRetidoFerias, 45.90},
                                                {kInss, 152.05},
                                                {kFgts, 272},
                                                {kLiquido, 1647.95}}));
  // The vacation ends on 18/09, which leaves twelve days of salary. August took 1600 - 149.36 -
  // 45.90 = 1404.74, a cent more than 40% of the net, so September must take the remainder and not
  // 60% worked out afresh.
  EventValues september = Payroll({2025, 9, 1});
  EXPECT_EQ(september[kSalario], 1200);
  EXPECT_DOUBLE_EQ(september[kLiquidoFeriasPago], 3511.83 - 1404.74);
}

TEST_F(VacationCalculation, AMonthSpentOnVacationStillOwesAFixedAlimony) {
  Hire(3000);
  const std::string columns = "CODIGOBENEF, NOMEBENEF, TIPOPGTO, PERCVALOR, DATAINICIAL";
  Insert("PENSAOJUD", columns, {1, "Percentual", tipo_pgto_pensao::kPercentual, 10, period_});
  Insert("PENSAOJUD", columns, {2, "Valor fixo", tipo_pgto_pensao::kValorFixo, 300, period_});
  Grant({2025, 9, 1});

  EXPECT_EQ(Receipt()[kPensaoFerias], 362.66);  // 10% of 4000 - 373.41
  // The 362.66 above holds the percentage alone. The fixed 300 is charged by the payroll of
  // September, although the vacation fills that whole month.
  EXPECT_EQ(Payroll({2025, 9, 1})[kPensao], 300);
}

}  // namespace
}  // namespace folha::test
