/*
 * Checks how the termination statement and its summary break a teacher's events down by class
 * type. The constructor pays one teacher and stores the share of each class type in CALCULOPROF;
 * the tests then print with pDetalharEventosProfessores at 1, for class lines under each event, at
 * 2, for a group per class type, or without it. Results are read by section number: 29 names a
 * class type, 30 heads an event, 10 is a line and 11 holds the totals. Whatever the breakdown, the
 * totals have to stay those of the whole termination.
 */
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The worker gave ten lessons at 40,00 and four at 50,00. A Piano lesson was worth 35,00 until 2025, and
/// is to be worth 45,00 from 2026, after the payment.
class TeacherStatement : public StatementTest {
 protected:
  // The shares add up to the paid events: 400 + 200 is the 600 of event 2, and 30 + 15 the 45 of
  // event 900. References of lessons are minutes, so 600 and 240 print as 10:00 and 4:00 and make
  // up the 840 that was paid. A change to one side needs the same change to the other, or the
  // class lines stop matching the totals.
  TeacherStatement() {
    Pay({{kHorasAula, 600, 840}, {kInss, 45, 7.5, 600}});
    Sql(R"(
        UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 9001;
        INSERT INTO PROFTIPOAULA VALUES (1, 91, 'Piano'), (1, 92, 'Canto'), (1, 93, 'Harpa');
        INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL)
        VALUES (1, 9001, 91, '2024-01-01'), (1, 9001, 92, '2024-01-01');
        INSERT INTO FUNCSALARIOPROF
        VALUES (1, 9001, 91, '2024-01-01', 35), (1, 9001, 91, '2025-01-01', 40), (1, 9001, 91, '2026-01-01', 45),
               (1, 9001, 92, '2024-01-01', 50);
        INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, CODIGOPROFTIPOAULA,
                                 CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO)
        VALUES (1, 9001, 1, 1, 91, 2, 0, 600, 400), (1, 9001, 1, 2, 91, 900, 400, 5, 30),
               (1, 9001, 1, 3, 92, 2, 0, 240, 200), (1, 9001, 1, 4, 92, 900, 200, 2.5, 15))");
  }
};

TEST_F(TeacherStatement, WithoutDetailListsTheRatesOnRequest) {
  EXPECT_THAT(Statement().Of(29), IsEmpty());

  const Printout printout = Statement({"pDetalharValorHora=1"});
  EXPECT_THAT(printout.Lines(29, {"C0"}), ElementsAre("Salário Base Professor"));
  // Piano has three rates, and the one of 2025-01-01 is the latest to have started by the payment.
  // Neither the older 35,00 nor the future 45,00 may show up.
  EXPECT_THAT(printout.Lines(24, {"C0"}), ElementsAre("               Piano  (Valor Hora : 40,00)",
                                                      "               Canto  (Valor Hora : 50,00)"));
  // 600,00 for fourteen hours.
  EXPECT_THAT(printout.Lines(11, {"pSalarioBase"}), ElementsAre("42,86"));
}

TEST_F(TeacherStatement, ByEventListsTheClassLinesUnderEachEvent) {
  const Printout printout = Statement({"pDetalharEventosProfessores=1"});

  EXPECT_THAT(printout.Lines(30, {"C0", "C1"}), ElementsAre("2|Horas-Aula", "900|INSS"));
  // The code cell of a class line is empty because the section 30 heading above it already gives
  // the event's code.
  EXPECT_THAT(EventLines(printout),
              ElementsAre("|91 - Piano||10:00|400,00|", "|92 - Canto||4:00|200,00|",
                          "|91 - Piano|400,00|7,50 %||30,00", "|92 - Canto|200,00|7,50 %||15,00"));
  EXPECT_THAT(Totals(printout), ElementsAre("600,00|45,00|555,00"));
  // The summary keeps the two event headings but prints no section 10 under them.
  EXPECT_THAT(Statement({"pDetalharEventosProfessores=1"}, "TerminationSummaryReport").Sequence(),
              ElementsAre(12, 30, 30));
}

TEST_F(TeacherStatement, ByEventAnEventThatNoClassTypeSharesKeepsItsLine) {
  // Commissions of 350,00 that no class type has a line for: the earnings come to 600,00 + 350,00.
  Sql("DELETE FROM RESCISAOEVENTO");
  // The constructor has already paid this worker, hence the delete before this call; the class
  // lines in CALCULOPROF stay. Commissions have no share there, so their amount reaches the totals
  // through an ordinary line: 950 less 45 is 905.
  Pay({{kHorasAula, 600, 840}, {kComissoes, 350}, {kInss, 45, 7.5, 600}});
  const Printout printout = Statement({"pDetalharEventosProfessores=1"});
  EXPECT_THAT(EventLines(printout), ::testing::Contains("13|Comissões|||350,00|"));
  EXPECT_THAT(printout.Lines(18, {"C2"}), ::testing::Contains("350,00"));
  EXPECT_THAT(Totals(printout), ElementsAre("950,00|45,00|905,00"));
  EXPECT_EQ(printout.Said(), "");

  // On the form its field shows it whole, beside the shared events' class lines.
  const Printout form = Statement({"pDetalharEventosProfessores=1", "oStep_1=2"});
  EXPECT_THAT(form.Lines(10, {"C4", "C2"}), ::testing::Contains("13|350,00"));
  EXPECT_THAT(Totals(form), ElementsAre("950,00|45,00|905,00"));
  EXPECT_EQ(form.Said(), "");
}

TEST_F(TeacherStatement, OnTheFormAnEventThatIsNotApportionedHasOneLine) {
  const Printout printout = Statement({"pDetalharEventosProfessores=1", "oStep_1=2"});

  // Event 2 is heading 30 followed by its two class lines in section 10. Event 900 is a heading 30
  // with nothing beneath it, so that heading carries the 45,00 itself, while the heading of event
  // 2 leaves its amounts to the lines.
  EXPECT_THAT(printout.Sequence(), ElementsAre(8, 9, 30, 10, 10, 18, 9, 30, 11));
  EXPECT_THAT(printout.Lines(30, {"C0", "C2", "C3"}), ElementsAre("2||", "900||45,00"));
  EXPECT_THAT(Totals(printout), ElementsAre("600,00|45,00|555,00"));
}

TEST_F(TeacherStatement, ByClassTypeGivesEachItsPageAndEndsWithTheWholeTermination) {
  for (const char* order : {"oStep_1=0", "oStep_1=2"}) {
    const Printout printout = Statement({"pDetalharEventosProfessores=2", order});
    EXPECT_THAT(printout.Lines(29, {"C0"}), ElementsAre("Piano", "Canto")) << order;
    EXPECT_THAT(printout.Lines(10, {"C4", "C2", "C3"}),
                ElementsAre("2|400,00|", "900||30,00", "2|200,00|", "900||15,00"))
        << order;
    // One page for each class type, with a single block of totals for both.
    EXPECT_EQ(printout.pages, 2) << order;
    // Each class type lists its share; the totals hold both.
    EXPECT_THAT(Totals(printout), ElementsAre("600,00|45,00|555,00")) << order;
    // Two copies give two equal blocks of totals, so neither the copies nor the demonstrations
    // make the sums grow.
    EXPECT_THAT(Totals(Statement({"pDetalharEventosProfessores=2", order, "pDemonstMed=1", "pCopias=2"})),
                ElementsAre("600,00|45,00|555,00", "600,00|45,00|555,00"))
        << order;
  }

  // With no lines under them, a summary's class types share a page.
  const Printout summary = Statement({"pDetalharEventosProfessores=2"}, "TerminationSummaryReport");
  EXPECT_THAT(summary.Lines(29, {"C0"}), ElementsAre("Piano", "Canto"));
  EXPECT_EQ(summary.pages, 1);
}

TEST_F(TeacherStatement, ByClassTypeAnEventOfNoClassTypeFollowsThemOnce) {
  Sql("DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 9001");
  // The transport voucher has no class lines. It comes after Piano and Canto in a group with an
  // empty name, once and not under each of them, and raises the deductions to 45 + 30 = 75.
  Pay({{kHorasAula, 600, 840}, {kInss, 45, 7.5, 600}, {kValeTransporte, 30}});
  for (const char* order : {"oStep_1=0", "oStep_1=2"}) {
    const Printout printout = Statement({"pDetalharEventosProfessores=2", order});
    EXPECT_THAT(printout.Lines(29, {"C0"}), ElementsAre("Piano", "Canto", "")) << order;
    EXPECT_THAT(printout.Lines(10, {"C4", "C2", "C3"}),
                ElementsAre("2|400,00|", "900||30,00", "2|200,00|", "900||15,00", "502||30,00"))
        << order;
    EXPECT_THAT(Totals(printout), ElementsAre("600,00|75,00|525,00")) << order;
  }

  // Without any class lines, the teacher's events are listed as anyone's.
  Sql("DELETE FROM CALCULOPROF");
  // With no shares left, the events print whole and in order of code, so 502 now stands before 900
  // instead of after the class types.
  EXPECT_THAT(Statement({"pDetalharEventosProfessores=2"}).Lines(10, {"C4", "C2", "C3"}),
              ElementsAre("2|600,00|", "502||30,00", "900||45,00"));
}

TEST_F(TeacherStatement, NoPageEndsWithTheHeadingOfAnEventWhoseClassLinesFollowOnTheNext) {
  for (const char* order : {"oStep_1=0", "oStep_1=1", "oStep_1=2"}) {
    const Printout printout =
        PrintExample("TerminationStatementReport", {"pDetalharEventosProfessores=1", order});
    ASSERT_EQ(printout.Said(), "") << order;
    // Compares each record with the one before it, so a heading of section 9 or 30 has to share
    // its page with whatever follows. Starting at 1 keeps `next - 1` in range.
    for (std::size_t next = 1; next < printout.sections.size(); ++next) {
      const SectionRecord& heading = printout.sections[next - 1];
      if (heading.section == 9 || heading.section == 30) {
        EXPECT_EQ(printout.sections[next].page, heading.page) << order << " page " << heading.page;
      }
    }
  }
}

TEST_F(TeacherStatement, ASimulationHasOnlyItsOwnClassLines) {
  // Moves the events of the 15th to the simulation's tables. The class lines inserted below share
  // contract, complement, class type and event, and are told apart by their dates: ignoring those
  // would bring the 40,00 of the 10th into the Piano line, which has to read 600,00.
  MoveToSimulation();
  // The same teacher was also simulated for the 10th, with one lesson.
  Sql(R"(
      INSERT INTO RESCISAOSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCAUSA, DATARESC, DATAPGTORESC)
      VALUES (1, 9001, 1, '2025-09-10', '2025-09-17');
      INSERT INTO RESCISAOEVENTOSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC,
                                       CODIGOEVENTO, VALOREVENTO)
      VALUES (1, 9001, 1, '2025-09-10', '2025-09-17', 2, 40);
      INSERT INTO CALCULOPROFSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, CODIGOPROFTIPOAULA,
                                    CODIGOEVENTO, VALOREVENTO, DATARESC, DATAPGTORESC)
      VALUES (1, 9001, 1, 1, 91, 2, 40, '2025-09-10', '2025-09-17'),
             (1, 9001, 1, 2, 91, 2, 600, '2025-09-15', '2025-09-22'))");

  // The simulation's INSS has no class lines, so it keeps a line of its own.
  EXPECT_THAT(Statement({"pSimulado=1", "pDetalharEventosProfessores=1"}).Lines(10, {"C5", "C2", "C3"}),
              ElementsAre("91 - Piano|600,00|", "INSS||45,00"));
}

TEST_F(TeacherStatement, EachTerminationHasItsOwnClassLinesAndNotesWhateverTheMonthOfTheFirst) {
  // Listed first, Beto left a month before the teacher.
  AddWorker(9000, "Beto Reis");
  // AddWorker gives everyone the same dates, so the earlier termination has to be set afterwards.
  // Contract 9000 also keeps its default contract type, which leaves it out of the teachers.
  Sql("UPDATE RESCISAO SET DATARESC = '2025-08-29', DATAPGTORESC = '2025-09-05' WHERE CODIGOFUNCCONTR = "
      "9000");
  Pay({{kInss, 30, 7.5, 400}}, 9000);
  Sql(R"(INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, DESCFORMULA)
         VALUES (1, 9000, 1, 900, 1, '400 x 7,5%'), (1, 9001, 1, 900, 1, '600 x 7,5%'))");
  const Texts both{"pCodigoFuncContr=9000,9001", "pDetalharMemoriaCalcINSS=1"};

  const Printout notes = Statement(both);
  // Each note stays under the INSS of its own termination: 400 x 7,5% is the 30,00 of contract
  // 9000, and 600 x 7,5% the 45,00 of the teacher.
  EXPECT_THAT(notes.Lines(10, {"C5"}),
              ElementsAre("INSS", "1 - 400 x 7,5%", "Horas-Aula", "INSS", "1 - 600 x 7,5%"));

  Texts byEvent = both;
  byEvent.push_back("pDetalharEventosProfessores=1");
  const Printout classes = Statement(byEvent);
  EXPECT_THAT(classes.Lines(30, {"C0"}), ElementsAre("2", "900"));
  // Beto's INSS keeps its line and its note, as he has no class lines. The teacher's INSS gives
  // way to the two class lines, and its note is not printed with them.
  EXPECT_THAT(classes.Lines(10, {"C5", "C2", "C3"}),
              ElementsAre("INSS||30,00", "1 - 400 x 7,5%||", "91 - Piano|400,00|", "92 - Canto|200,00|",
                          "91 - Piano||30,00", "92 - Canto||15,00"));
}

// Contract 9002 prints after the teacher, so the last event line is its own. It has to look the
// same in both modes and both orders, code included, although the teacher before it is broken
// down.
TEST_F(TeacherStatement, WhoeverIsNoTeacherGetsOrdinaryLinesInEveryMode) {
  AddWorker(9002, "Beto Reis");
  Pay({{kSaldoSalario, 1100, 15}}, 9002);
  for (const char* mode : {"pDetalharEventosProfessores=1", "pDetalharEventosProfessores=2"}) {
    for (const char* order : {"oStep_1=0", "oStep_1=2"}) {
      EXPECT_EQ(EventLines(Statement({"pCodigoFuncContr=9001,9002", mode, order})).back(),
                "200|Saldo de Salário||15,00|1.100,00|")
          << mode << order;
    }
  }
}

}  // namespace
}  // namespace folha::test
