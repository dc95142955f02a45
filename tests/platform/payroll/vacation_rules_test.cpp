/*
 * Checks the rules that decide how many vacation days are earned, when they may start, when work
 * resumes and which days are paid double. The first tests call plain functions with tables of
 * cases. Those on VacationRules work on the host's database and add the leaves, holidays or union
 * dates they need before calling the rule. Expected dates depend on the real calendar, so a
 * changed date needs its weekday checked again.
 */
#include "platform/payroll/vacation/vacation_rules.h"

#include "platform/payroll/codes.h"
#include "platform/payroll/event_lookups.h"
#include "platform/payroll/vacation/vacation_checks.h"
#include "platform/payroll/vacation/vacation_dates.h"
#include "tests/support/host_fixture.h"

namespace folha {
namespace {

using ::testing::ElementsAre;

// Contract 1 works from Monday to Friday, and has the open acquisition period 01/03/2024 to 28/02/2025.
const Date kPeriodStart(2024, 3, 1);

// Months normally run from the day of the start: from 10/03 the third begins on 10/05, so 23/05
// makes fourteen days and 24/05 fifteen. By the calendar, 20/03 to 10/05 earns April alone, as
// March has twelve days and May ten.
TEST(Twelfths, AMonthCountsFromItsFifteenthDay) {
  const struct {
    const char* name;
    ServedPeriod period;
    // In the case proportional by day this holds days, 31 of January and 9 of February, and so may
    // exceed twelve.
    int twelfths;
  } kCases[] = {
      {"a whole year", {Date(2024, 3, 10), Date(2025, 3, 9)}, 12},
      {"fourteen days of the third month", {Date(2024, 3, 10), Date(2024, 5, 23)}, 2},
      {"fifteen days of the third month", {Date(2024, 3, 10), Date(2024, 5, 24)}, 3},
      {"never more than twelve", {Date(2024, 3, 10), Date(2025, 8, 1)}, 12},
      {"by the calendar, twelve days of March earn nothing",
       {Date(2024, 3, 20), Date(2024, 5, 10), contagem_avos::kCalendario},
       1},
      {"military service earns nothing",
       {.first = Date(2024, 1, 1), .last = Date(2024, 12, 31), .militaryServiceDays = 61},
       10},
      {"proportional by day",
       {.first = Date(2024, 1, 1), .last = Date(2024, 2, 9), .proportionalByDay = true},
       40},
      {"not begun", {Date(2024, 3, 10), Date(2024, 3, 1)}, 0},
  };
  for (const auto& each : kCases) EXPECT_EQ(CalcularAvosFerias(each.period), each.twelfths) << each.name;
}

TEST(AbsenceScale, ChangesAtEachBoundOfTheLaw) {
  // The pairs stand on both sides of each bound, so a comparison that is off by one fails: 14
  // absences still give 24 days, 15 give 18.
  const std::pair<int, int> kCases[] = {{5, 30},  {6, 24},  {14, 24}, {15, 18},
                                        {23, 18}, {24, 12}, {32, 12}, {33, 0}};
  for (const auto& [absences, days] : kCases) EXPECT_EQ(DaysByAbsenceScale(absences), days) << absences;
}

class VacationRules : public test::HostTest {};

TEST_F(VacationRules, LeavesCountOnlyTheirDaysInsideThePeriod) {
  Sql(R"(INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT,
                                  DIASLICMEDICA, PERDEFERIAS)
         VALUES (1, 1, '2024-02-27', '2024-03-06', 99, NULL, '1'), (1, 1, '2024-04-01', '2024-04-02', 99, NULL, '0'),
                (1, 1, '2024-06-01', '2024-06-30', 3, 15, '0'), (1, 1, '2025-02-20', NULL, 6, NULL, '0'))");
  // Of the first leave, the six days from 01/03 to 06/03 count as absences; the second does not,
  // as its PERDEFERIAS is 0. June gives 30 days less the 15 of DIASLICMEDICA. The last has no end
  // and is cut at 28/02, which leaves nine days.
  const LeaveDays away = DiasAfastamento(1, 1, kPeriodStart, Date(2025, 2, 28));
  EXPECT_EQ(away.absences, 6);
  EXPECT_EQ(away.leave, 15);
  EXPECT_EQ(away.maternity, 9);

  const VacationRight right = DiasDirFerias(1, 1, away.absences, kPeriodStart);
  // Six absences reduce the right to 24 days, and seven twelfths of 24 are 14.
  EXPECT_EQ(PegarDiasDireitoFerias(right, 12), 24);
  EXPECT_EQ(PegarDiasDireitoFerias(right, 7), 14);
}

TEST_F(VacationRules, PaymentAndReturnFallOnWorkingDays) {
  Sql("INSERT INTO FERIADO VALUES (1, '2031-03-07', 'Sexta-feira'), (1, '2031-03-31', 'Segunda-feira')");
  // 09/03/2031 is a Sunday. Going back passes Saturday and the holiday on Friday, and stops on
  // Thursday.
  EXPECT_EQ(PegarProximaDataPelaEscala(1, 1, Date(2031, 3, 9), Direction::Back), Date(2031, 3, 6));

  const Date start(2031, 3, 10);
  const Date finalDate(2031, 4, 8);
  const struct {
    const char* name;
    Date soldFrom;
    int premiumDays;
    Date back;
  } kCases[] = {
      {"sold first", start, 0, Date(2031, 4, 9)},
      {"sold first, then two premium days", start, 2, Date(2031, 4, 11)},
      {"sold last: the days taken end on a Saturday", Date(2031, 3, 30), 0, Date(2031, 4, 1)},
      {"sold last: premium days over the weekend and the holiday", Date(2031, 3, 30), 3, Date(2031, 4, 2)},
  };
  // Sold first, the days taken run to the final date, 08/04. Sold last, they end on 29/03, the day
  // before the sale. Premium days are calendar days: three of them use up Sunday 30/03, the
  // holiday on Monday and 01/04, so work resumes on 02/04.
  for (const auto& each : kCases) {
    EXPECT_EQ(PegarDataRetornoFerias(1, 1, start, finalDate, each.soldFrom, 10, each.premiumDays), each.back)
        << each.name;
  }
}

TEST_F(VacationRules, OneDateToDisregardMayBringTheNextIntoTheVacation) {
  Sql("INSERT INTO SINDDIASDESCON VALUES (77, 12, 25), (77, 1, 1)");
  const auto datesFor = [](int concession, double days) {
    return PegarDatasDesconsiderarSindicato(77, {concession, Date(2025, 12, 22), days, 5});
  };
  // Nine days from 22/12 end on 30/12, and leaving out 25/12 moves the end to 31/12. With ten days
  // the same shift reaches 01/01, which then drops out too. When the sale comes first it covers 22
  // to 26/12, so 25/12 is no longer a day of leave.
  EXPECT_THAT(datesFor(concessao_abono::kFim, 9), ElementsAre(Date(2025, 12, 25)));
  EXPECT_THAT(datesFor(concessao_abono::kFim, 10), ElementsAre(Date(2025, 12, 25), Date(2026, 1, 1)));
  EXPECT_THAT(datesFor(concessao_abono::kInicio, 10), ElementsAre(Date(2026, 1, 1)));

  // The result lists the refused dates, one to a line. 01/01 is accepted although it comes before
  // 25/12 in the list, since it is 25/12 that stretches the vacation that far.
  EXPECT_EQ(
      DataDesconsiderarEhValido({Date(2026, 1, 1), Date(2025, 12, 21), Date(2025, 12, 25), Date(2026, 1, 9)},
                                {concessao_abono::kSemAbono, Date(2025, 12, 22), 10}),
      "21/12/2025\r\n09/01/2026");
}

TEST_F(VacationRules, DaysAfterTheYearOfGrantingArePaidDouble) {
  // The year ends on 28/02/2026. Days taken from 16/02 to 08/03, less 03/03; then ten sold.
  const auto late = TnCalculoDobroFerias{
      .company = 1,
      .contract = 1,
      .periodStart = kPeriodStart,
      .start = Date(2026, 2, 16),
      .finalDate = Date(2026, 3, 18),
      .days = 20,
      .soldDays = 10,
      .soldFrom = Date(2026, 3, 9),
      .disregarded = {Date(
          2026, 3, 3)}}.CalcularDiasDobroFeriasAbono();
  // Of the twenty days taken, 13 fall by 28/02. The eight from 01/03 to 08/03 less 03/03 are late,
  // as are all ten sold.
  EXPECT_EQ(late.vacation, 7);
  EXPECT_EQ(late.sold, 10);

  // With 20 of the 30 days used, the remaining ten must end by 28/02/2026, so 19/02 is the last
  // day on which they can start.
  const TnPylUtilFeriasDataLimite tenLeft{1, 1, kPeriodStart, Date(2025, 2, 28), 20};
  EXPECT_EQ(tenLeft.CalcularDatasPeriodoAquisitivo(), Date(2026, 2, 19));
}

TEST_F(VacationRules, OnlyAUserIsAskedAboutAnUnlawfulStartOrSplit) {
  // The user would refuse any question. The calls up to the check of user.questions must therefore
  // pass without asking, either because nobody is there to ask or because the start and the split
  // are acceptable. A simulation does not ask even when interactive.
  user.answer = false;
  const Date friday(2031, 3, 14);
  const VacationClaim threeDays{.daysOfRight = 30, .days = 3};
  EXPECT_TRUE(ValidarDataInicialFerias(1, 1, friday, {.simulation = true, .interactive = true}));
  EXPECT_NO_THROW(ValidarQtdeDiasFerias(threeDays, {}));
  EXPECT_TRUE(ValidarDataInicialFerias(1, 1, friday - 1, {.interactive = true}));
  EXPECT_NO_THROW(ValidarQtdeDiasFerias({.daysOfRight = 30, .days = 10}, {.interactive = true}));
  EXPECT_TRUE(user.questions.empty());

  EXPECT_FALSE(ValidarDataInicialFerias(1, 1, friday, {.interactive = true}));
  EXPECT_THROW(ValidarQtdeDiasFerias(threeDays, {.interactive = true}), EAbort);
}

TEST_F(VacationRules, EventsThatAverageOneAnotherCannotBeOrdered) {
  EXPECT_NO_THROW(TnOrdenarEventos::Processar());
  // This row is all that changes between the two calls. It makes kHorasExtras50 depend on
  // kMediaHorasFerias and so closes the circle.
  ExecutarSQLDireto("INSERT INTO EVENTOMEDIA VALUES (:Event, :Base)",
                    {evento::kHorasExtras50, evento::kMediaHorasFerias});
  EXPECT_THROW(TnOrdenarEventos::Processar(), Exception);
}

}  // namespace
}  // namespace folha
