/*
 * Runs whole payrolls for one employee and compares the stored events with amounts worked out by
 * hand. Each test hires, types the month's entries, and calls Payroll, which calculates and reads
 * back the events with a value. Entries must therefore be typed before the calculation. The last
 * test compares snapshots of the database to show that a rehearsal or a failure leaves nothing
 * behind.
 */
#include "tests/platform/payroll/calculation/calculation_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using namespace evento;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

using MonthlyPayroll = CalculationTest;

const Date kSeptember(2025, 9, 1);

TEST_F(MonthlyPayroll, TaxesFollowTheTablesInForce) {
  const struct {
    const char* name;
    Date month;
    double salary;
    int dependants;
    double inss;
    double irrf;
  } cases[] = {
      {"first bracket, exempt", kSeptember, 1518, 0, 113.85, 0},
      // (4000 - 607.20) x 15% - 394.16
      {"simplified deduction is the larger", kSeptember, 4000, 0, 373.41, 114.76},
      // (6000 - 649.60 - 2 x 189.59) x 27.5% - 908.73
      {"legal deductions are the larger", kSeptember, 6000, 2, 649.60, 458.36},
      // (20000 - 951.63) x 27.5% - 908.73
      {"INSS stops at its ceiling", kSeptember, 20000, 0, 951.63, 4329.57},
      // 105.90 + 112.92 + 160.00; (4000 - 564.80) x 15% - 381.44
      {"December takes the INSS of 2024", {2024, 12, 1}, 4000, 0, 378.82, 133.84},
      {"April is paid in May, so takes May's IRRF", {2025, 4, 1}, 4000, 0, 373.41, 114.76},
  };
  // The salary is a placeholder: every case overwrites it, and the dependants, before calculating.
  // Several cases use September again, so a new calculation has to replace the events of the one
  // before.
  Hire(1);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = :a WHERE CODIGOFUNCCONTR = :b",
                      {each.salary, kContract});
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DEPENDIRRF = :a WHERE CODIGOFUNCCONTR = :b",
                      {each.dependants, kContract});
    // Not const, because reading with [] gives 0 for an event that is missing. The exempt case
    // relies on this, as events of zero value are not returned.
    EventValues events = Payroll(each.month);
    EXPECT_EQ(events[kInss], each.inss);
    EXPECT_EQ(events[kIrrf], each.irrf);
    // The expected net is itself a subtraction of doubles, so it may differ from the stored amount
    // in the last bits.
    EXPECT_DOUBLE_EQ(events[kLiquido], each.salary - each.inss - each.irrf);
  }
}

TEST_F(MonthlyPayroll, TypedHoursArePricedAtTheHourlyWage) {
  Hire(2200);
  // Hours are typed in minutes, and 2200 over 220 hours makes an hour worth 10. Ten hours with 50
  // percent give 150, ninety minutes at double 30, twenty hours at 20 percent 40, and eight hours
  // of absence take 80. FGTS is 8% of the 2500 base and does not reduce the net.
  Type(kSeptember, kHorasExtras50, 10 * 60);
  Type(kSeptember, kHorasExtras100, 90);
  Type(kSeptember, kAdicionalNoturno, 20 * 60);
  Type(kSeptember, kComissoes, {}, 160);
  Type(kSeptember, kFaltas, 8 * 60);
  Type(kSeptember, kAjudaDeCusto, {}, 100);

  // The base is 2500: the absence lowers it, and the allowance stays out.
  EXPECT_EQ(Payroll(kSeptember), (EventValues{{kSalario, 2200},
                                              {kHorasExtras50, 150},
                                              {kHorasExtras100, 30},
                                              {kAdicionalNoturno, 40},
                                              {kComissoes, 160},
                                              {kAjudaDeCusto, 100},
                                              {kFaltas, 80},
                                              {kInss, 202.23},
                                              {kFgts, 200},
                                              {kLiquido, 2397.77}}));
}

TEST_F(MonthlyPayroll, PaysFromTheAdmissionAndNotInTheMonthOfLeaving) {
  Hire(3000, {2025, 7, 22});
  Sql(Format("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-30' WHERE CODIGOFUNCCONTR = %d", {kContract}));

  // A month outside the contract is calculated without an exception and simply stores no events.
  EXPECT_THAT(Payroll({2025, 6, 1}), IsEmpty());
  // From the 22nd to the 31st are ten days, at 3000 / 30 = 100 a day.
  EXPECT_EQ(Payroll({2025, 7, 1})[kSalario], 1000);
  EXPECT_EQ(Payroll({2025, 8, 1})[kSalario], 3000);
  EXPECT_THAT(Payroll(kSeptember), IsEmpty());
}

TEST_F(MonthlyPayroll, AlimonyLowersTheIncomeTax) {
  Hire(6000);
  const std::string columns = "CODIGOBENEF, NOMEBENEF, TIPOPGTO, PERCVALOR, DATAINICIAL, DATAFINAL";
  Insert("PENSAOJUD", columns, {1, "Percentual", 1, 10, Date(2024, 1, 1), {}});
  Insert("PENSAOJUD", columns, {2, "Valor fixo", 2, 300, Date(2024, 1, 1), {}});
  Insert("PENSAOJUD", columns, {3, "Encerrada", 2, 900, Date(2024, 1, 1), Date(2024, 12, 31)});

  EventValues events = Payroll(kSeptember);
  // The percentage applies to the pay after INSS but before income tax: 10% of 6000 - 649.60 =
  // 5350.40. The order matters, since the tax in turn deducts the alimony. The third beneficiary
  // ended in 2024 and gets no row.
  EXPECT_THAT(RowsOf("CALCULOPENSAO", "CODIGOBENEF, VALORPENSAO"), ElementsAre("1|535,04", "2|300"));
  EXPECT_EQ(events[kPensao], 835.04);
  EXPECT_EQ(events[kIrrf], 340.47);  // (6000 - 649.60 - 835.04) x 22.5% - 675.49
}

TEST_F(MonthlyPayroll, DeductionsAboveThePayLeaveNoNegativeNet) {
  Hire(1518);
  Type(kSeptember, kAdiantamentoSalarial, {}, 1500);

  EventValues events = Payroll(kSeptember);
  // The pay after INSS is 1518 - 113.85 = 1404.15, which falls 95.85 short of the advance of 1500.
  // The shortfall becomes an event of its own and brings the net to exactly zero.
  EXPECT_EQ(events[kInsuficienciaSaldo], 95.85);
  EXPECT_EQ(events[kLiquido], 0);
}

TEST_F(MonthlyPayroll, ProfitShareHasItsOwnTableAndNoContributions) {
  Hire(3000);
  Type(kSeptember, kParticipacaoLucros, {}, 12000, tipo_calculo::kParticipacaoLucros);

  // The whole map is compared, so a salary, INSS or FGTS event in this kind of payroll would fail
  // the test.
  EXPECT_EQ(Payroll(kSeptember, tipo_calculo::kParticipacaoLucros),
            (EventValues{{kParticipacaoLucros, 12000}, {kIrrfLucros, 439.75}, {kLiquido, 11560.25}}));
}

TEST_F(MonthlyPayroll, AFailedOrRehearsedCalculationStoresNothing) {
  Hire(3000);
  Payroll(kSeptember);
  // Makes a new calculation differ from the stored one. Without it, a rehearsal that wrongly
  // stored its events could write the same values again, and the snapshot would show no change.
  Type(kSeptember, kComissoes, {}, 500);
  const Snapshot before(database.Get());
  const auto fails = [](const char* text) { return ThrowsMessage<Exception>(HasSubstr(text)); };

  Calculate({.type = tipo_calculo::kMensal, .competence = kSeptember, .memoryMode = 1});
  EXPECT_THAT([] { Payroll({2030, 1, 1}); }, fails("Não há o que calcular"));
  EXPECT_THAT([] { Payroll(kSeptember, tipo_calculo::kSemanal); }, fails("não é suportado"));
  EXPECT_THAT(
      [] {
        Calculate({.type = tipo_calculo::kMensal, .competence = kSeptember, .payment = {2020, 1, 1}});
      },
      fails("Não há tabela de IRRF vigente em 01/01/2020"));
  EXPECT_THAT(before.ChangedTables(), IsEmpty());

  // This one fails after the earlier events have been deleted.
  Sql(Format("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = %d", {kContract}));
  EXPECT_THAT([] { Payroll(kSeptember); }, fails("não tem salário"));
  // The salary row was deleted by the test itself. No other table may differ, which means that the
  // events deleted by the failed calculation are back.
  EXPECT_THAT(before.ChangedTables(), ElementsAre("FUNCSALARIO"));
}

}  // namespace
}  // namespace folha::test
