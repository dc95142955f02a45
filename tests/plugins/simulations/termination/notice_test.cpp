/*
 * Checks how many days of indemnified notice a termination owes, at three levels.
 * TnControleAvisoPrevio gives the days for a union and a number of years;
 * TnCalculoDiasAvisoIndenizado counts the years of service up to the notice and takes off the days
 * worked; the parameter form proposes the result. Rows written by Sql steer the outcome, so they
 * go in before the days are asked for.
 */
#include "host/database/sample/staff.h"
#include "platform/payroll/nPylSControleAvisoPrevio.h"
#include "plugins/simulations/termination/indemnified_notice.h"
#include "tests/support/host_fixture.h"

namespace folha::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using NoticeTest = HostTest;

TEST_F(NoticeTest, DaysFollowTheUnionsTableThenTheGeneralOneThenTheLaw) {
  // The law gives 30 days and 3 a year, up to 90: three years give 39, so a bracket of 40 wins,
  // while at four years a bracket of 30 yields to 42. For the employee's notice, a union table
  // with no bracket reached leaves 30, but with no union table the years count: 30 + 3 = 33.
  const struct {
    const char* name;
    const char* rows;  // Union, kind, years, days.
    int years;
    int indemnified;
    int reavido;
  } kCases[] = {
      {"last bracket reached wins", "(90, 1, 0, 30), (90, 1, 2, 40), (90, 1, 4, 50), (90, 2, 3, 45)", 3, 40,
       45},
      {"no bracket reached: the law's days for the employer, 30 for the employee",
       "(90, 1, 5, 60), (90, 2, 5, 60)", 3, 39, 30},
      {"the general table serves indemnified notice alone", "(9999, 1, 0, 35), (9999, 2, 0, 35)", 1, 35, 33},
      {"a bracket of no days falls back", "(90, 1, 0, 0), (90, 2, 0, 0), (9999, 1, 0, 35)", 0, 35, 30},
      {"a bracket below the law gives the employer's notice the law's days", "(90, 1, 0, 30), (90, 2, 0, 30)",
       4, 42, 30},
      {"no table gives 30 plus 3 a year", "(91, 1, 0, 99)", 10, 60, 60},
      {"no table gives more than 90 days", "(91, 1, 0, 99)", 21, 90, 90},
      {"but a union's table may give more", "(90, 1, 10, 95), (90, 2, 0, 300)", 10, 95, 300},
  };
  TnControleAvisoPrevio rules;
  for (const auto& [name, rows, years, indemnified, reavido] : kCases) {
    // The rows change while rules lives on, so its answers must follow the table of the moment.
    // Union 91 matches neither 90 nor the general 9999, which leaves union 90 without a table.
    Sql(std::string("DELETE FROM SINDAVISO; INSERT INTO SINDAVISO VALUES ") + rows);
    EXPECT_EQ(rules.PegarDiasAvisoPrevioIndenizado(90, years), indemnified) << name;
    EXPECT_EQ(rules.PegarDiasAvisoPrevioReavido(90, years), reavido) << name;
  }
}

// Contract 1 was admitted on 01/03/2023, and its union grants 30 days and 3 a year.
TEST_F(NoticeTest, OnlyWholeYearsOfPaidServiceCount) {
  const auto days = [](Date notice, int worked) {
    return simulations::TnCalculoDiasAvisoIndenizado{1, 1, notice, worked}
        .CalcularDiasAvisoPrevioIndenizado();
  };
  // The second year is complete on 28/02/2025, so 27/02 still counts one. The calculation may go
  // below zero, 36 - 40 = -4; the form is what stops at 0.
  EXPECT_EQ(days({2025, 2, 27}, 10), 33 - 10);
  EXPECT_EQ(days({2025, 3, 1}, 40), 36 - 40);

  // These 31 unpaid days do not count as service, so on 01/03/2025 the second year is incomplete
  // and 36 falls to 33.
  Sql(R"(INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (908, 'Sem remuneração', '08');
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, CODIGOSIT, DATATERMINO)
         VALUES (1, 1, '2024-01-01', 908, '2024-01-31'))");
  EXPECT_EQ(days({2025, 3, 1}, 0), 33);
}

// Contract 29 was admitted on 11/03/2024: its first year ends on 10/03/2025, with no 29 February in it. A
// mutual agreement gives the employer's notice, which its calculation pays by half.
TEST_F(NoticeTest, AYearIsCompleteOnTheEveOfItsAnniversaryAndAnEmployeeWhoResignsOwesThirtyDays) {
  const auto days = [](Date notice, int cause) {
    return simulations::TnCalculoDiasAvisoIndenizado{
        .company = 1, .contract = 29, .noticeDate = notice, .cause = cause}
        .CalcularDiasAvisoPrevioIndenizado();
  };
  EXPECT_EQ(days({2025, 3, 9}, host::sample::kDismissal), 30);
  EXPECT_EQ(days({2025, 3, 10}, host::sample::kDismissal), 33);
  // Three whole years by then: 30 + 3 x 3 = 39 for the employer's notice, while they add nothing
  // for one who resigns.
  EXPECT_EQ(days({2027, 3, 10}, host::sample::kResignation), 30);
  EXPECT_EQ(days({2027, 3, 10}, host::sample::kMutualAgreement), 39);
}

// A year counted from 29/02/2024 reaches 01/03/2025 (Lei 810/1949, art. 3), so the first year of service is
// complete on 28/02/2025, and the second on 28/02/2026.
TEST_F(NoticeTest, AYearFromTheTwentyNinthOfFebruaryIsCompleteOnTheLastDayOfFebruary) {
  Sql("UPDATE FUNCCONTRATO SET DATAADM = '2024-02-29' WHERE CODIGOFUNCCONTR = 29");
  const auto days = [](Date notice) {
    return simulations::TnCalculoDiasAvisoIndenizado{
        .company = 1, .contract = 29, .noticeDate = notice, .cause = host::sample::kDismissal}
        .CalcularDiasAvisoPrevioIndenizado();
  };
  EXPECT_EQ(days({2025, 2, 27}), 30);
  EXPECT_EQ(days({2025, 2, 28}), 33);
  EXPECT_EQ(days({2026, 2, 27}), 33);
  EXPECT_EQ(days({2026, 2, 28}), 36);
}

TEST_F(NoticeTest, TheFormProposesTheDaysLeftToIndemnify) {
  const struct {
    const char* name;
    Texts typed;
    const char* proposed;
  } kCases[] = {
      {"partly worked", {"pAvisoPrevio=4", "pDiasAvisoPrevioTrab=30"}, "6"},
      {"never below zero", {"pAvisoPrevio=4", "pDiasAvisoPrevioTrab=40"}, "0"},
      {"indemnified", {"pAvisoPrevio=2"}, "36"},
      {"counted from the notice date", {"pAvisoPrevio=2", "pDataAvisoPrevio=10/01/2025"}, "33"},
      {"wholly worked", {"pAvisoPrevio=1", "pDiasAvisoPrevioTrab=30"}, ""},
      {"several employees", {"pAvisoPrevio=2", "pCodigoFuncContr=1,2"}, ""},
  };
  // Each case is copied because defaults are inserted before its parameters, where a later
  // pCodigoFuncContr=1,2 overrides them. With several employees the proposal stays blank.
  for (auto [name, typed, proposed] : kCases) {
    typed.insert(typed.begin(), {"pCodigoEmpresa=1", "pCodigoFuncContr=1", "pData=15/10/2025"});
    const auto report = OpenForm("TerminationSimulationReport", typed);
    EXPECT_EQ(report->GetParams().GetValues("pDiasAvisoIndenizadoReavido"), proposed) << name;
  }
}

TEST_F(NoticeTest, AnIndemnifiedNoticeHasNoDaysWorkedAndKeepsTheDaysThatWereTyped) {
  const auto report = OpenForm(
      "TerminationSimulationReport",
      {"pCodigoFuncContr=1", "pAvisoPrevio=4", "pDiasAvisoPrevioTrab=10", "pDiasAvisoIndenizadoReavido=5"});
  TnpqPowerParam& form = report->GetParams();

  // Typing the kind of notice runs the form's reaction to it: the days worked are cleared and
  // disabled, but no proposal replaces the typed 5.
  TypeParam(form, "pAvisoPrevio", "2");
  EXPECT_FALSE(form.Param("pDiasAvisoPrevioTrab").Enabled());
  EXPECT_EQ(form.GetValues("pDiasAvisoPrevioTrab"), "");
  EXPECT_EQ(form.GetValues("pDiasAvisoIndenizadoReavido"), "5");
  TypeParam(form, "pAvisoPrevio", "1");
  EXPECT_TRUE(form.Param("pDiasAvisoPrevioTrab").Enabled());
}

TEST_F(NoticeTest, ACauseThatESocialNoLongerAcceptsIsRefusedOnTheParameterLeft) {
  Sql("UPDATE CAUSADEMISSAO SET FIMVIGENCIAESOCIAL = '2025-10-15' WHERE CODIGOCAUSA = 2");
  const auto report = OpenForm("TerminationSimulationReport", {"pData=15/10/2025", "pCodigoCausa=2"});
  TnpqPowerParam& form = report->GetParams();

  // The form opened on the cause's last valid day. The refused date stays in the form, as the next
  // message shows, so the same cause fails again until another is typed.
  EXPECT_THAT([&] { TypeParam(form, "pData", "16/10/2025"); }, ThrowsMessage<EnParam>(HasSubstr("pData")));
  EXPECT_THAT([&] { TypeParam(form, "pCodigoCausa", "2"); },
              ThrowsMessage<EnParam>(HasSubstr("não está vigente em 16/10/2025")));
  EXPECT_NO_THROW(TypeParam(form, "pCodigoCausa", "1"));
}

}  // namespace
}  // namespace folha::test
