/*
 * Checks the part of the termination statement that lists a worker's vacation periods and the
 * absences counted in them. One plain test calls PayrollWindow directly; the others write rows to
 * the database, print a report and compare its sections. The fixture pays a termination that
 * includes four hours of absence. Tests then add periods with SettlePeriod and adjust them with
 * SQL, and those updates only find rows if they run after the settling. The rule given to Absences
 * decides whether leaves are listed by date or payroll hours by month.
 */
#include "plugins/termination_statement/absences.h"

#include "platform/data/insert_rows.h"
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using statement::AbsenceRule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A window is written as the first days of its first and last months, both included. The period
// from 15/03/2024 to 14/03/2025 touches thirteen months by date, but keeps twelve once a shared
// March goes to one side. If two neighbouring periods both claimed that month, its absences would
// count twice.
TEST(PayrollWindow, GivesAMonthThatTwoPeriodsShareToOneOfThem) {
  const DateRange early{{2024, 3, 15}, {2025, 3, 14}};
  const DateRange late{{2024, 3, 16}, {2025, 3, 15}};
  const DateRange whole{{2024, 4, 1}, {2025, 3, 31}};
  const DateRange fromMarch{{2024, 3, 1}, {2025, 2, 1}};
  const DateRange fromApril{{2024, 4, 1}, {2025, 3, 1}};

  // AbsenceRule{} is the enumeration's zero value, for which no window is expected. The two
  // SharedMonthToLarger cases sit on either side of a boundary: a start on the 15th keeps March, a
  // start on the 16th gives it up.
  const struct {
    const char* name;
    AbsenceRule rule;
    DateRange period;
    std::optional<DateRange> window;
  } kCases[] = {
      {"by date, every month that the period touches", AbsenceRule::ExactDates, early,
       DateRange{{2024, 3, 1}, {2025, 3, 1}}},
      {"to the later period", AbsenceRule::SharedMonthToLater, late, fromMarch},
      {"to the later, none shared", AbsenceRule::SharedMonthToLater, whole, fromApril},
      {"to the earlier period", AbsenceRule::SharedMonthToEarlier, early, fromApril},
      {"to the earlier, none shared", AbsenceRule::SharedMonthToEarlier, whole, fromApril},
      {"starting on the 15th", AbsenceRule::SharedMonthToLarger, early, fromMarch},
      {"starting on the 16th", AbsenceRule::SharedMonthToLarger, late, fromApril},
      {"an unknown rule", AbsenceRule{}, early, std::nullopt},
  };
  for (const auto& [name, rule, period, window] : kCases) {
    // An empty optional equals only another empty one, so the unknown rule fails here if it yields
    // any dates.
    EXPECT_TRUE(statement::PayrollWindow(rule, period) == window) << name;
  }
}

// The constructor's termination carries 240 minutes of absence, the 4:00 that the listings by
// month show under 01/09/2025. A test that wants September without them has to delete that event.
class VacationPeriods : public StatementTest {
 protected:
  VacationPeriods() { Pay({{evento::kSaldoSalario, 1000}, {evento::kFaltas, 40, 240}}); }

  // The rule travels as the text of the global gCalculoFaltas. In these tests "1" lists leaves
  // with their dates, "2" and "3" list hours month by month, and "x" lists nothing.
  Printout Absences(const std::string& rule) {
    return Print(host::PrintRequest{.report = "TerminationStatementReport",
                                    .params = {{"pCodigoFuncContr", "9001"}, {"pDetalharFaltas", "1"}},
                                    .globals = {{"gCalculoFaltas", rule}}});
  }
};

TEST_F(VacationPeriods, WithoutAnyThereIsOnlyTheTitle) {
  const Printout printout = Absences("1");
  // The title must be the last section of the whole printout, so no heading or total may follow
  // it.
  EXPECT_EQ(printout.Sequence().back(), 22);
  EXPECT_THAT(printout.Lines(22, {"C0"}), ElementsAre("Informações dos Períodos de Férias"));
}

TEST_F(VacationPeriods, AreNotPartedFromTheirHeadings) {
  SettlePeriod(2025, 20);
  // Each further event moves the block down by a line, past the foot of the page.
  for (int event = 700; event < 750; ++event) {
    InsertRows("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT", {{event, "Prêmio", 1, "01"}});
    InsertRows("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
               {{1, kWorker, 1, event, 10}});
    // The first thirty events only fill the page. From 730 to 749 each print has the block one
    // line lower, so the title and the first period are tried at twenty successive positions
    // around the page break.
    if (event < 730) continue;
    const Printout printout = Statement({"pDetalharFaltas=1"});
    EXPECT_EQ(printout.Of(22).at(0).page, printout.Of(17).at(0).page) << event;
  }
}

TEST_F(VacationPeriods, ListTheLeavesThatCostVacationDays) {
  SettlePeriod(2024, 24);
  SettlePeriod(2025, 20);
  // Three of the five leaves count. The first loses its 3 days of DIASLICMEDICA and starts on
  // 13/01, which leaves 8 days. The ones with PERDEFERIAS 0 and with CODIGOSIT 3 drop out. The one
  // without an end stops with the period on 31/12/2024. That makes 8 + 1 + 2 = 11, the figure set
  // in DIASFALTAS.
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 11 WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = '2024-01-01';
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, DIASLICMEDICA,
                                  PERDEFERIAS)
         VALUES (1, 9001, '2024-01-10', '2024-01-20', 99, 3, '1'), (1, 9001, '2024-03-05', '2024-03-05', 27, 0, '1'),
                (1, 9001, '2024-04-01', '2024-04-02', 99, 0, '0'), (1, 9001, '2024-05-01', '2024-05-09', 3, 0, '1'),
                (1, 9001, '2024-12-30', NULL, 99, NULL, '1'))");
  const Printout printout = Absences("1");

  EXPECT_THAT(printout.Lines(17, {"C0", "C1", "C2", "C3", "C4"}),
              ElementsAre("01/01/2024|31/12/2024|12|24,00|11", "01/01/2025|15/09/2025|9|20,00|0"));
  // The open leave has no end before 2025, but the period of 2025 shows 0 days of absence and gets
  // no list, so there is a single total.
  EXPECT_THAT(printout.Lines(26, {"C1", "C2"}),
              ElementsAre("13/01/2024 a 20/01/2024|8 Dias", "05/03/2024 a 05/03/2024|1 Dia",
                          "30/12/2024 a 31/12/2024|2 Dias", "Total em dias:|11"));
  EXPECT_THAT(Absences("x").Of(26), IsEmpty());
}

TEST_F(VacationPeriods, EarnATwelfthForEachMonthServedWhateverTheAbsences) {
  SettlePeriod(2024, 24);
  SettlePeriod(2025, 18);
  // DATAFINAL moves to the end of the year, so the 15/09/2025 expected in the row has to come from
  // the end of the contract.
  Sql("UPDATE PERIODOAQUIS SET DIASFALTAS = 10 WHERE DATAINICIAL = '2024-01-01';"
      "UPDATE PERIODOAQUIS SET DIASFALTAS = 16, DATAFINAL = '2025-12-31' WHERE DATAINICIAL = '2025-01-01'");
  // full is the row expected for 2024 and running the one for 2025: start, end, twelfths, vacation
  // days and days of absence. The 10 and 16 absences appear in the last column and leave the
  // twelfths alone. Counted by days, 2024 has 366 less 31 of military service, and 335 / 30,42
  // gives 11,01; 257 / 30,42 gives 8,45.
  const struct {
    const char* name;
    const char* change;
    const char* full;
    const char* running;
  } kCases[] = {
      // Each case keeps the changes of those before it. The running period ends with the contract on 15/09,
      // whose fifteen days earn a twelfth.
      {"by the union's rule", "", "01/01/2024|31/12/2024|12|24,00|10", "01/01/2025|15/09/2025|9|18,00|16"},
      {"fourteen days of a month earn none", "UPDATE RESCISAO SET DATARESC = '2025-09-14'",
       "01/01/2024|31/12/2024|12|24,00|10", "01/01/2025|14/09/2025|8|18,00|16"},
      {"without a union agreement, by the law", "DELETE FROM SINDCONVENCAO",
       "01/01/2024|31/12/2024|12|24,00|10", "01/01/2025|14/09/2025|8|18,00|16"},
      {"less the military service",
       "UPDATE PERIODOAQUIS SET DIASSERVMILIT = 31 WHERE DATAINICIAL = '2024-01-01'",
       "01/01/2024|31/12/2024|11|24,00|10", "01/01/2025|14/09/2025|8|18,00|16"},
      // 335 and 257 days, of 30,42 each.
      {"by the days served", "UPDATE TIPOCONTRATO SET PROPORCCALCULOFERIASDIA = '1'",
       "01/01/2024|31/12/2024|11,01|24,00|10", "01/01/2025|14/09/2025|8,45|18,00|16"},
  };
  for (const auto& [name, change, full, running] : kCases) {
    // The cases cannot be reordered: the last one still needs the military service and the end on
    // 14/09 that earlier ones set.
    Sql(change);
    EXPECT_THAT(Statement({"pDemonstMed=1"}).Lines(17, {"C0", "C1", "C2", "C3", "C4"}),
                ElementsAre(full, running))
        << name;
  }
}

TEST_F(VacationPeriods, TheFormsOverdueVacationsCountTwelfthsByTheLawWithoutAUnionAgreement) {
  SettlePeriod(2024, 30, {{evento::kFeriasVencidas, 2200}});
  Sql("DELETE FROM SINDCONVENCAO");
  // The full year must still read 12/12 with the agreement deleted. The form's other fields are
  // left open.
  EXPECT_THAT(Groups(Statement({"oStep_1=2"})),
              ::testing::Contains("66 Férias Vencidas - Per. Aquis. 01/01/2024 à 31/12/2024 12/12"));
}

TEST_F(VacationPeriods, ALeaveEndsWithTheContractAtTheLatest) {
  SettlePeriod(2025, 20);
  // DATAFINAL lies past the end of the contract, so the period itself cannot cut the leave short.
  // An open end and one on 31/10 must both stop on 15/09, and 10/09 to 15/09 with both days
  // included is 6 days.
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 6, DATAFINAL = '2025-12-31' WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, CODIGOSIT, PERDEFERIAS)
         VALUES (1, 9001, '2025-09-10', 99, '1'))");
  for (const char* end : {"NULL", "'2025-10-31'"}) {
    // The value brings its own quotes, because NULL has to reach the SQL without them.
    Sql(Format("UPDATE AFASTAMENTO SET DATATERMINO = %s WHERE CODIGOFUNCCONTR = 9001", {end}));
    const Printout printout = Absences("1");
    EXPECT_THAT(printout.Lines(17, {"C1"}), ElementsAre("15/09/2025")) << end;
    EXPECT_THAT(printout.Lines(26, {"C1", "C2"}),
                ElementsAre("10/09/2025 a 15/09/2025|6 Dias", "Total em dias:|6"))
        << end;
  }
}

TEST_F(VacationPeriods, ATypedAbsenceCountsOnceInTheMonthOfTheTermination) {
  SettlePeriod(2024, 30);
  SettlePeriod(2025, 20);
  // References are minutes: 440 is 7:20, one day, and 880 is two. The typed day sits in
  // RESCISAOMOVIM under event 509, beside the 240 minutes paid under event 500, so September shows
  // 240 + 440 = 680, or 11:20. With March's 880 that is 1.560 minutes: 3 whole days, and the rest
  // is dropped.
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 1 WHERE CODIGOFUNCCONTR = 9001;
         UPDATE PERIODOAQUIS SET DATAFINAL = '2025-12-31' WHERE DATAINICIAL = '2025-01-01';
         UPDATE TIPOCONTRATO SET PROPORCCALCULOFERIASDIA = '1';
         INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT)
         VALUES (509, 'Faltas a Justificar', 3, '96.01.02');
         INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO)
         VALUES (1, 9001, 509, 440);
         INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO)
         VALUES (1, 9001, 202412, 500, 440), (1, 9001, 202503, 500, 880))");

  // A day of 7:20 in December 2024; in 2025 two in March, and in September the 4:00 of the termination's
  // own events with the day typed on it.
  EXPECT_THAT(Absences("3").Lines(26, {"C1", "C2"}),
              ElementsAre("01/12/2024|7:20", "Total em dias:|1", "01/03/2025|14:40", "01/09/2025|11:20",
                          "Total em dias:|3"));

  // With the paid hours gone the typed day stands alone, and 880 + 440 = 1.320 minutes are exactly
  // 3 days.
  Sql("DELETE FROM RESCISAOEVENTO WHERE CODIGOEVENTO = 500");
  EXPECT_THAT(Absences("3").Lines(26, {"C1", "C2"}),
              ElementsAre("01/12/2024|7:20", "Total em dias:|1", "01/03/2025|14:40", "01/09/2025|7:20",
                          "Total em dias:|3"));
}

// The payroll holds 880 minutes for January 2025 without saying on which days. Under rule "2" the
// dates of the leaves divide them: 02/01 belongs to the earlier period and 10/01 to the later,
// 7:20 each. The receipts in RECIBOFERIAS are moved to the same new start dates as their periods.
TEST_F(VacationPeriods, EachAbsenceAndEachPartOfALeaveCountInThePeriodThatHoldsItsDate) {
  SettlePeriod(2024, 24);
  SettlePeriod(2025, 20);
  // Periods from the 3rd, so that January is shared. A day missed on 10/12/2024, on 02/01/2025 and on
  // 10/01/2025, of 7:20 each; and a leave from 28/12/2024 to 06/01/2025.
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 2, DATAINICIAL = '2024-01-03', DATAFINAL = '2025-01-02'
          WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = '2024-01-01';
         UPDATE PERIODOAQUIS SET DIASFALTAS = 1, DATAINICIAL = '2025-01-03', DATAFINAL = '2026-01-02'
          WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = '2025-01-01';
         UPDATE RECIBOFERIAS SET DATAINICIAL = '2024-01-03'
          WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = '2024-01-01';
         UPDATE RECIBOFERIAS SET DATAINICIAL = '2025-01-03'
          WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = '2025-01-01';
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, PERDEFERIAS)
         VALUES (1, 9001, '2024-12-10', '2024-12-10', 99, '1'), (1, 9001, '2025-01-02', '2025-01-02', 99, '1'),
                (1, 9001, '2025-01-10', '2025-01-10', 99, '1');
         INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO)
         VALUES (1, 9001, 202412, 500, 440), (1, 9001, 202501, 500, 880))");

  // The termination's own 4:00 of September are the running period's, which ends with the contract.
  EXPECT_THAT(Absences("2").Lines(26, {"C1", "C2"}),
              ElementsAre("01/12/2024|7:20", "01/01/2025|7:20", "Total em dias:|2", "01/01/2025|7:20",
                          "01/09/2025|4:00", "Total em dias:|1"));

  // Without the day of 02/01/2025, January is the later period's alone, and the earlier lists nothing.
  Sql("DELETE FROM AFASTAMENTO WHERE DATAAFAST = '2025-01-02'; DELETE FROM CALCULOEVENTO WHERE "
      "CODIGOFUNCCONTR = 9001 AND CODIGOPERCALCULO = 202412");
  // The leave of 10/12/2024 is still on record, but without payroll hours in December it gives no
  // line. Section 25 appears once, for the only period that still has a list.
  const Printout later = Absences("2");
  EXPECT_EQ(later.Of(25).size(), 1u);
  EXPECT_THAT(later.Lines(26, {"C1", "C2"}),
              ElementsAre("01/01/2025|14:40", "01/09/2025|4:00", "Total em dias:|2"));

  // Under rule "1" the border cuts the leave itself: 6 days up to 02/01 and 4 from 03/01. The
  // totals follow these parts, not the 2 and 1 still held in DIASFALTAS.
  Sql(R"(DELETE FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, PERDEFERIAS)
         VALUES (1, 9001, '2024-12-28', '2025-01-06', 99, '1'))");
  EXPECT_THAT(Absences("1").Lines(26, {"C1", "C2"}),
              ElementsAre("28/12/2024 a 02/01/2025|6 Dias", "Total em dias:|6",
                          "03/01/2025 a 06/01/2025|4 Dias", "Total em dias:|4"));
}

TEST_F(VacationPeriods, ListThePayrollsAbsencesAndCountWholeDays) {
  SettlePeriod(2025, 20);
  // The hours of 12/2024 fall before the only period settled here, so they must not appear in its
  // list.
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 2 WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO)
         VALUES (1, 9001, 202412, 500, 440), (1, 9001, 202503, 500, 880))");

  // 18:40 hours, at 7:20 a day.
  EXPECT_THAT(Absences("3").Lines(26, {"C1", "C2"}),
              ElementsAre("01/03/2025|14:40", "01/09/2025|4:00", "Total em dias:|2"));

  // The absences stay on record, but without the FUNCESCALA row the whole list disappears, hours
  // as well as total.
  Sql("DELETE FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 9001");
  EXPECT_THAT(Absences("3").Of(26), IsEmpty());
}

}  // namespace
}  // namespace folha::test
