#include "tests/support/pages.h"
#include "platform/data/insert_rows.h"
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using ::testing::IsEmpty;

// The page header and the hours under it head every page; a heading must not end one, and a line of months,
// of a period or of an absence must not open one without what it belongs to.
const PageRules kStatementPages{.pageHeads = {1, 12},
                                .headings = {8, 9, 13, 14, 16, 22, 25, 27, 28, 29, 30, 31},
                                .details = {15, 17, 26}};

class StatementPages : public StatementTest {
 protected:
  StatementPages() {
    Pay({{evento::kSaldoSalario, 1000}, {evento::kFaltas, 40, 240}});
    for (const int year : {2022, 2023, 2024, 2025}) SettlePeriod(year, 30);
    // Ten leaves of a day in 2024, each of which costs a vacation day.
    Sql("UPDATE PERIODOAQUIS SET DIASFALTAS = 10 WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = "
        "'2024-01-01'");
    for (int month = 1; month <= 10; ++month) {
      InsertRows("AFASTAMENTO",
                 "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, PERDEFERIAS",
                 {{1, kWorker, Date(2024, month, 5), Date(2024, month, 5), 99, "1"}});
    }
  }

  Printout Absences(const std::string& order) {
    return Print(host::PrintRequest{.report = "TerminationStatementReport",
                                    .params = {{"pCodigoFuncContr", "9001"},
                                               {"pDetalharFaltas", "1"},
                                               {"pDemonstMed", "0"},
                                               {"oStep_1", order}},
                                    .globals = {{"gCalculoFaltas", "1"}}});
  }
};

TEST_F(StatementPages, EveryPageBreakLeavesPagesThatStandOnTheirOwn) {
  // Each further event moves what follows it down by a line, until every break has been everywhere.
  for (int event = 700; event <= 760; ++event) {
    for (const char* order : {"0", "1", "2"}) {
      const Printout printout = Absences(order);
      ASSERT_EQ(printout.Of(26).size(), 11U);
      EXPECT_THAT(PageFaults(printout, kStatementPages), IsEmpty())
          << event - 700 << " further events, in order " << order;
    }
    InsertRows("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT", {{event, "Prêmio", 1, "01"}});
    InsertRows("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
               {{1, kWorker, 1, event, 10}});
  }
}

/// The worker is a teacher of two class types, and each event is paid in both, in lines of their own.
class TeacherPages : public StatementTest {
 protected:
  TeacherPages() {
    Pay({{evento::kHorasAula, 600, 840}});
    Sql(R"(
        UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 9001;
        INSERT INTO PROFTIPOAULA VALUES (1, 91, 'Piano'), (1, 92, 'Canto');
        INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL)
        VALUES (1, 9001, 91, '2024-01-01'), (1, 9001, 92, '2024-01-01');
        INSERT INTO FUNCSALARIOPROF VALUES (1, 9001, 91, '2024-01-01', 40), (1, 9001, 92, '2024-01-01', 50))");
    PayInBothTypes(evento::kHorasAula, 400, 200);
  }

  void PayInBothTypes(int event, double piano, double singing) {
    InsertRows(
        "CALCULOPROF",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, SEQ, CODIGOPROFTIPOAULA, CODIGOEVENTO, REFEREVENTO, "
        "VALOREVENTO",
        {{1, kWorker, 1, 2 * event, 91, event, 60, piano},
         {1, kWorker, 1, 2 * event + 1, 92, event, 60, singing}});
  }
};

TEST_F(TeacherPages, EveryPageBreakLeavesPagesThatSayWhoseLinesTheyHold) {
  // By event, a class line does not name its event; by class type, a line does not name its class type.
  PageRules rules = kStatementPages;
  rules.details.insert(10);
  for (int event = 700; event <= 760; ++event) {
    for (const char* order : {"0", "2"}) {
      for (const char* mode : {"1", "2"}) {
        const Printout printout =
            Statement({Format("oStep_1=%s", {order}), Format("pDetalharEventosProfessores=%s", {mode})});
        EXPECT_THAT(PageFaults(printout, rules), IsEmpty())
            << event - 700 << " further events, in order " << order << ", teacher mode " << mode;
      }
    }
    InsertRows("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT", {{event, "Prêmio", 1, "01"}});
    InsertRows("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
               {{1, kWorker, 1, event, 30}});
    PayInBothTypes(event, 20, 10);
  }
}

}  // namespace
}  // namespace folha::test
