#include "plugins/termination_statement/absences.h"

#include "platform/data/insert_rows.h"
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using statement::AbsenceRule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PayrollWindow, GivesAMonthThatTwoPeriodsShareToOneOfThem) {
  const DateRange early{{2024, 3, 15}, {2025, 3, 14}};
  const DateRange late{{2024, 3, 16}, {2025, 3, 15}};
  const DateRange whole{{2024, 4, 1}, {2025, 3, 31}};
  const DateRange fromMarch{{2024, 3, 1}, {2025, 2, 1}};
  const DateRange fromApril{{2024, 4, 1}, {2025, 3, 1}};

  const struct {
    const char* name;
    AbsenceRule rule;
    DateRange period;
    std::optional<DateRange> window;
  } kCases[] = {
      {"exact dates", AbsenceRule::ExactDates, early, early},
      {"to the later period", AbsenceRule::SharedMonthToLater, late, fromMarch},
      {"to the later, none shared", AbsenceRule::SharedMonthToLater, whole, fromApril},
      {"to the earlier period", AbsenceRule::SharedMonthToEarlier, early, fromApril},
      {"to the earlier, none shared", AbsenceRule::SharedMonthToEarlier, whole, fromApril},
      {"starting on the 15th", AbsenceRule::SharedMonthToLarger, early, fromMarch},
      {"starting on the 16th", AbsenceRule::SharedMonthToLarger, late, fromApril},
      {"an unknown rule", AbsenceRule{}, early, std::nullopt},
  };
  for (const auto& [name, rule, period, window] : kCases) {
    EXPECT_TRUE(statement::PayrollWindow(rule, period) == window) << name;
  }
}

class VacationPeriods : public StatementTest {
 protected:
  VacationPeriods() { Pay({{evento::kSaldoSalario, 1000}, {evento::kFaltas, 40, 240}}); }

  Printout Absences(const std::string& rule) {
    return Print(host::PrintRequest{.report = "TerminationStatementReport",
                                    .params = {{"pCodigoFuncContr", "9001"}, {"pDetalharFaltas", "1"}},
                                    .globals = {{"gCalculoFaltas", rule}}});
  }
};

TEST_F(VacationPeriods, WithoutAnyThereIsOnlyTheTitle) {
  const Printout printout = Absences("1");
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
    if (event < 730) continue;
    const Printout printout = Statement({"pDetalharFaltas=1"});
    EXPECT_EQ(printout.Of(22).at(0).page, printout.Of(17).at(0).page) << event;
  }
}

TEST_F(VacationPeriods, ListTheLeavesThatCostVacationDays) {
  SettlePeriod(2024, 24);
  SettlePeriod(2025, 20);
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 11 WHERE CODIGOFUNCCONTR = 9001 AND DATAINICIAL = '2024-01-01';
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, DIASLICMEDICA,
                                  PERDEFERIAS)
         VALUES (1, 9001, '2024-01-10', '2024-01-20', 99, 3, '1'), (1, 9001, '2024-03-05', '2024-03-05', 27, 0, '1'),
                (1, 9001, '2024-04-01', '2024-04-02', 99, 0, '0'), (1, 9001, '2024-05-01', '2024-05-09', 3, 0, '1'),
                (1, 9001, '2024-12-30', NULL, 99, NULL, '1'))");
  const Printout printout = Absences("1");

  EXPECT_THAT(printout.Lines(17, {"C0", "C1", "C2", "C3", "C4"}),
              ElementsAre("01/01/2024|31/12/2024|9,6|24,00|11", "01/01/2025|31/12/2025|8|20,00|0"));
  EXPECT_THAT(printout.Lines(26, {"C1", "C2"}),
              ElementsAre("13/01/2024 a 20/01/2024|8 Dias", "05/03/2024 a 05/03/2024|1 Dia",
                          "30/12/2024 a 31/12/2024|2 Dias", "Total em dias:|11"));
  EXPECT_THAT(Absences("x").Of(26), IsEmpty());
}

TEST_F(VacationPeriods, ListThePayrollsAbsencesAndCountWholeDays) {
  SettlePeriod(2025, 20);
  Sql(R"(UPDATE PERIODOAQUIS SET DIASFALTAS = 2 WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO)
         VALUES (1, 9001, 202412, 500, 440), (1, 9001, 202503, 500, 880))");

  // 18:40 hours, at 7:20 a day.
  EXPECT_THAT(Absences("3").Lines(26, {"C1", "C2"}),
              ElementsAre("01/03/2025|14:40", "01/09/2025|4:00", "Total em dias:|2"));

  Sql("DELETE FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 9001");
  EXPECT_THAT(Absences("3").Of(26), IsEmpty());
}

}  // namespace
}  // namespace folha::test
