/*
 * Calculates terminations from a stored termination row and checks the events, the twelfths and
 * the vacation periods that result. Terminate is the usual path: it stores the row, runs the
 * calculation for that day and reads the events back. Most amounts rest on a salary of 3000, or
 * 100 a day, and an admission on 01/03/2023. Tests that loop over cases wrap each one in a
 * SimulationTransaction, because they share one employee and each termination would otherwise
 * remain for the next.
 */
#include "platform/data/transaction.h"
#include "tests/platform/payroll/calculation/calculation_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using namespace evento;
using host::sample::kDismissal;
using host::sample::kMutualAgreement;
using host::sample::kResignation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TerminationCalculation : public CalculationTest {
 protected:
  // Stores the input of a calculation. Zero unworked days means that none are given, and the
  // calculation then finds the notice itself. The payment falls a week after the end, and the FGTS
  // balance of 7000 enters the base of the fine.
  static void Store(std::string_view table, Date day, int cause, int notice, int unworkedDays = 0) {
    Insert(table, "DATARESC, DATAPGTORESC, CODIGOCAUSA, AVISOPREVIO, DIASAVINDEN, SALDOFGTS",
           {day, day + 7, cause, notice, unworkedDays, 7000});
  }

  // The events are read for the employee and not for the day, so a second call without undoing the
  // first would see both terminations.
  static EventValues Terminate(Date day, int cause, int notice, int unworkedDays = 0) {
    Store("RESCISAO", day, cause, notice, unworkedDays);
    Calculate({.type = tipo_calculo::kRescisao, .end = day});
    return Events("RESCISAOEVENTO");
  }

  // The period ends on the eve of its anniversary: one from 01/03/2024 ends on 28/02/2025. Days
  // already taken are deducted from what an overdue period still pays.
  static void OpenPeriod(Date first, int taken = 0) {
    Insert("PERIODOAQUIS", "DATAINICIAL, DATAFINAL, DIASJAPAGOS", {first, first.AddYears(1) - 1, taken});
  }

  const Date day_{2025, 10, 20};
};

// Two years of service give 36 days of notice, which end on 25/11 and earn one more twelfth of each kind.
// March to October are eight twelfths of vacation; January to October ten of the 13th salary.
const EventValues kDismissedOnThreeThousand{{kSaldoSalario, 2000},
                                            {kAvisoIndenizado, 3600},
                                            {k13Proporcional, 2500},
                                            {k13SobreAviso, 250},
                                            {kFeriasVencidas, 3000},
                                            {kFeriasProporcionais, 2000},
                                            {kFeriasSobreAviso, 250},
                                            {kTercoFeriasRescisao, 1750},
                                            {kInss, 157.23},
                                            {kInss13, 224.73},
                                            {kFgts, 160},
                                            {kFgts13, 220},
                                            {kFgtsAviso, 288},
                                            {kMultaFgts, 3067.20},
                                            {kLiquido, 14968.04}};

TEST_F(TerminationCalculation, DismissalWithAnOverdueVacation) {
  Hire(3000);
  OpenPeriod({2024, 3, 1});

  // The vacation third is (3000 + 2000 + 250) / 3 = 1750. The fine is 40% of the balance plus this
  // termination's deposits: 7000 + 160 + 220 + 288 = 7668, hence 3067.20. FGTS and fine stay out
  // of the net, which is 15350 less the two INSS amounts.
  EXPECT_EQ(Terminate(day_, kDismissal, aviso_previo::kIndenizado), kDismissedOnThreeThousand);
  // The row was stored with zero days of notice; the calculation writes the 36 it found, and the
  // twelfths, back into it.
  EXPECT_THAT(RowsOf("RESCISAO", "DIASSALDOSALARIO, DIASAVINDEN, AVOSFERIASPROP, AVOS13PROP, SALFINAL"),
              ElementsAre("20|36|8|10|3000"));
  // The test opened just the first period. The running one, from 01/03/2025, is added by the
  // calculation, and both end up with the same status.
  EXPECT_THAT(RowsOf("PERIODOAQUIS", "DATAINICIAL, SITPERIODO"), ElementsAre("01/03/2024|3", "01/03/2025|3"));
  EXPECT_THAT(RowsOf("FERIASEVENTO", "DATAINICIAL, VALOREVENTO"),
              ElementsAre("01/03/2024|3000", "01/03/2025|2000"));

  // Calculating again starts from a row that now holds 36 days, and from periods already marked.
  // It must still arrive at the same data, without doubling the notice or the periods.
  const Snapshot once(database.Get());
  Calculate({.type = tipo_calculo::kRescisao, .end = day_});
  EXPECT_THAT(once.ChangedTables(), IsEmpty());
}

TEST_F(TerminationCalculation, TheTwelfthsOfAMaternityLeaveArePaidApart) {
  Hire(3000);
  Insert("AFASTAMENTO", "DATAAFAST, DATATERMINO, CODIGOSIT",
         {Date(2025, 2, 1), Date(2025, 5, 31), tipo_situacao::kLicencaMaternidade});
  const EventValues events = Terminate(day_, kDismissal, aviso_previo::kIndenizado);

  // The forms add the leave's four twelfths to the reference, which must then come to the ten that were
  // earned.
  EXPECT_THAT(RowsOf("RESCISAOEVENTO", "CODIGOEVENTO, REFEREVENTO, VALOREVENTO"),
              ::testing::IsSupersetOf({"220|6|1500", "224|4|1000"}));
  // Splitting the 2500 into 1500 and 1000 must not change the contribution, so both parts have to
  // enter the same INSS base.
  EXPECT_EQ(events.at(kInss13), kDismissedOnThreeThousand.at(kInss13));
}

TEST_F(TerminationCalculation, ASimulatedOneTouchesOnlyTheSimulationTables) {
  Hire(3000);
  OpenPeriod({2024, 3, 1});
  Store("RESCISAOSIMUL", day_, kDismissal, aviso_previo::kIndenizado);
  // Taken after Store, so RESCISAOSIMUL appears among the changed tables because the calculation
  // fills in its row, not because the test inserted it.
  const Snapshot before(database.Get());

  Calculate({.type = tipo_calculo::kRescisao, .end = day_, .simulationTables = true});

  EXPECT_EQ(Events("RESCISAOEVENTOSIMUL"), kDismissedOnThreeThousand);
  EXPECT_THAT(before.ChangedTables(),
              UnorderedElementsAre("RESCISAOSIMUL", "RESCISAOEVENTOSIMUL", "PERIODOAQUISSIMUL",
                                   "RECIBOFERIASSIMUL", "FERIASEVENTOSIMUL"));
}

// Two years of service give 36 days of notice, at 100,00 a day.
TEST_F(TerminationCalculation, TheCauseAndTheNoticeDecideWhoOwesIt) {
  // With zero days stored, the law's 36 apply: thirty worked leave 6 x 100 = 600, and mutual
  // agreement halves 3600 to 1800. Stored days are taken as they are for a dismissal, so 45 pay
  // 4500, but a resignation deducts at most 30.
  const struct {
    const char* name;
    int cause;
    int notice;
    int unworkedDays;
    double paid;
    double deducted;
  } cases[] = {
      {"dismissal after thirty days worked indemnifies the six beyond", kDismissal, aviso_previo::kTrabalhado,
       0, 600, 0},
      {"dismissal with six days not worked", kDismissal, aviso_previo::kMisto, 6, 600, 0},
      {"the union's days hold over the law's", kDismissal, aviso_previo::kIndenizado, 45, 4500, 0},
      {"mutual agreement pays half the notice", kMutualAgreement, aviso_previo::kIndenizado, 0, 1800, 0},
      {"resignation after a worked notice", kResignation, aviso_previo::kTrabalhado, 0, 0, 0},
      {"resignation with the notice waived", kResignation, aviso_previo::kDispensado, 30, 0, 0},
      {"resignation on the spot costs thirty days at most", kResignation, aviso_previo::kIndenizado, 0, 0,
       3000},
      {"nor do more days given", kResignation, aviso_previo::kIndenizado, 45, 0, 3000},
  };
  Hire(3000);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Ends with each pass and takes back the stored termination along with what the calculation
    // wrote, even though the calculation handles transactions of its own.
    const SimulationTransaction undone;
    EventValues events = Terminate(day_, each.cause, each.notice, each.unworkedDays);
    EXPECT_EQ(events[kAvisoIndenizado], each.paid);
    EXPECT_EQ(events[kAvisoDescontado], each.deducted);
    // Asks whether the event exists. This works because kMultaFgts has not been read with []
    // before, which would have inserted it.
    EXPECT_EQ(events.contains(kMultaFgts), each.cause != kResignation);
  }
}

// Two years of service, at 100,00 a day; the employee's union, that of industry, has no table of its own.
TEST_F(TerminationCalculation, DaysNotStoredFollowTheUnionsTableWithinTheLaw) {
  // As the cases use them, the numbers of a row are the union, 1 for dismissal or 2 for
  // resignation, the years of service from which it applies, and the days. With two years of
  // service, (3, 1, 2, 45) wins over (3, 1, 0, 30) and pays 45 x 100. The 9999 rows serve a union
  // that has none.
  const struct {
    const char* name;
    int cause;
    const char* rows;
    double paid;
    double deducted;
  } cases[] = {
      {"the union's bracket", kDismissal, "(3, 1, 0, 30), (3, 1, 2, 45)", 4500, 0},
      {"never less than the law", kDismissal, "(3, 1, 2, 31)", 3600, 0},
      {"more than 90 days, when the union gives them", kDismissal, "(3, 1, 0, 120)", 12000, 0},
      {"the general table, for a union without one", kDismissal, "(9999, 1, 0, 40)", 4000, 0},
      {"what the union has an employee who resigns owe", kResignation, "(3, 2, 0, 20)", 0, 2000},
      {"but never more than thirty days", kResignation, "(3, 2, 0, 45)", 0, 3000},
  };
  Hire(3000);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const SimulationTransaction undone;
    // No columns are named, so the numbers in each case must follow the table's own column order.
    ExecutarSQLDireto(std::string("INSERT INTO SINDAVISO VALUES ") + each.rows);
    EventValues events = Terminate(day_, each.cause, aviso_previo::kIndenizado);
    EXPECT_EQ(events[kAvisoIndenizado], each.paid);
    EXPECT_EQ(events[kAvisoDescontado], each.deducted);
  }
}

TEST_F(TerminationCalculation, AYearOfServiceIsCompleteOnTheEveOfItsAnniversary) {
  // Hired on 21/10/2024 and dismissed on 20/10/2025. The completed year adds three days to the
  // thirty, so 33 are paid; counting it from the anniversary itself would give 3000.
  Hire(3000, day_.AddYears(-1) + 1);

  EXPECT_EQ(Terminate(day_, kDismissal, aviso_previo::kIndenizado)[kAvisoIndenizado], 3300);
}

// A year counted from 29/02/2024 reaches 01/03/2025: the first period ends on 28/02/2025, and the running one
// begins on 01/03/2025, seven months and twenty days before the end, which make eight twelfths.
TEST_F(TerminationCalculation, AnAcquisitionPeriodFromTheTwentyNinthOfFebruaryEndsOnTheLastDayOfFebruary) {
  Hire(3000, {2024, 2, 29});
  Terminate(day_, kDismissal, aviso_previo::kDispensado);

  EXPECT_THAT(RowsOf("PERIODOAQUIS", "DATAINICIAL, DATAFINAL"), ElementsAre("01/03/2025|28/02/2026"));
  EXPECT_THAT(RowsOf("RESCISAO", "AVOSFERIASPROP"), ElementsAre("8"));
}

TEST_F(TerminationCalculation, TwelfthsTurnOnTheFifteenthDayAndRunIntoTheNextYear) {
  // With 36 days, a notice from 14/10 ends on 19/11: October fails by one day to count before the
  // notice, so it and November fall to the notice, 500. From 15/10 October already counts and
  // November alone is left. From 31/12 the notice reaches 05/02/2026 and adds January.
  const struct {
    Date day;
    double thirteenth;
    double thirteenthOnNotice;
    double overdue;
    double proportional;
    double vacationOnNotice;
  } cases[] = {
      {{2025, 10, 14}, 2250, 500, 0, 1750, 500},
      {{2025, 10, 15}, 2500, 250, 0, 2000, 250},
      {{2025, 12, 31}, 3000, 250, 0, 2500, 250},
      {{2026, 2, 28}, 500, 250, 3000, 0, 250},  // The period's last day.
  };
  Hire(3000);
  for (const auto& each : cases) {
    SCOPED_TRACE(DateToStr(each.day));
    const SimulationTransaction undone;
    // The 36 days are stored to keep the notice equal in all cases; the last one completes a third
    // year and would otherwise get 39.
    EventValues events = Terminate(each.day, kDismissal, aviso_previo::kIndenizado, 36);
    EXPECT_EQ(events[k13Proporcional], each.thirteenth);
    EXPECT_EQ(events[k13SobreAviso], each.thirteenthOnNotice);
    EXPECT_EQ(events[kFeriasVencidas], each.overdue);
    EXPECT_EQ(events[kFeriasProporcionais], each.proportional);
    EXPECT_EQ(events[kFeriasSobreAviso], each.vacationOnNotice);
  }
}

TEST_F(TerminationCalculation, AveragesAbsencesAndAdvancesAllCount) {
  Hire(3000);
  // The averages come from calculated payrolls, so these must exist before the advance and the
  // termination. A steady 600 makes the monthly basis 3600.
  EarnCommission(600);
  Type({2025, 9, 1}, kAdiantamento13, 50, {}, tipo_calculo::kAdiantamento13);
  Payroll({2025, 9, 1}, tipo_calculo::kAdiantamento13);
  OpenPeriod({2024, 3, 1}, 10);
  Insert("AFASTAMENTO", "DATAAFAST, DATATERMINO, CODIGOSIT, PERDEFERIAS",
         {Date(2024, 8, 5), Date(2024, 8, 10), tipo_situacao::kFaltas, "1"});
  Insert("RESCISAOMOVIM", "CODIGOEVENTO, REFEREVENTO", {kHorasExtras50, 11 * 60});

  EventValues events = Terminate(day_, kDismissal, aviso_previo::kIndenizado);

  // Six absences leave 24 days, of which 10 were taken.
  EXPECT_EQ(events[kFeriasVencidas], 1400);
  // The same 14 days that pay 1400 of salary pay 600 / 30 x 14 of average. The notice's average is
  // likewise 600 / 30 x 36 = 720, and the 13th's is ten twelfths of 600.
  EXPECT_EQ(events[kMediaValorFeriasVencidas], 280);
  EXPECT_EQ(events[kMediaValorAviso], 720);
  EXPECT_EQ(events[kMediaValor13], 500);
  // The overdue vacation with its average is 1680, eight twelfths of 3600 are 2400, and the
  // notice's twelfth is 300.
  EXPECT_EQ(events[kTercoFeriasRescisao], (1680 + 2400 + 300) / 3);
  // Eleven hours at 3000 / 220, with the 50 percent premium.
  EXPECT_EQ(events[kHorasExtras50], 225);
  // Half of 3600: the advance included the average, and is deducted in full.
  EXPECT_EQ(events[kDescontoAdiantamento13], 1800);
  EXPECT_EQ(events[kFgts13], 120);  // The advance has had its deposit: 8% of 3300 - 1800.
}

}  // namespace
}  // namespace folha::test
