/*
 * Prints the time card and compares the sections recorded on the way with the expected texts. The
 * fixture puts the contracts on one schedule, a test may change further rows with Sql, and Card or
 * PeriodCard then prints, so changes have to come before the print. Days boils the day sections
 * down to texts such as "18-Ter Licença Médica", which lets one ElementsAre check the order,
 * number and wording of the days.
 */
#include "tests/support/host_fixture.h"

namespace folha::test {
namespace {

using ::testing::ElementsAre;

constexpr int kHeader = 8;
constexpr int kSchedule = 9;
constexpr int kDayLine = 11;
constexpr int kDayLineWithText = 13;

/// Contract 1 works from Monday to Friday, with Saturday compensated.
class TimeCardTest : public HostTest {
 protected:
  // Without a WHERE clause every contract starts on schedule 1; a test that needs another one
  // moves its contract afterwards.
  TimeCardTest() { Sql("UPDATE FUNCESCALA SET CODIGOESCALA = 1"); }

  Printout Card(Texts params) {
    // The defaults go in front because a later assignment of the same name wins: the selection
    // test adds pCodigoFuncContr=1,2,4 and gets three cards, not one.
    params.insert(params.begin(), {"pCodigoEmpresa=1", "pCodigoFuncContr=1", "pCompet=15/11/2025"});
    return Print("TimeCardReport", params);
  }
  Printout PeriodCard(const std::string& first, const std::string& last, Texts params = {}) {
    params.insert(params.end(), {"pTipoRel=1", "pDataInicial=" + first, "pDataFinal=" + last});
    return Card(params);
  }
  static Texts Days(const Printout& out) {
    Texts days;
    for (const SectionRecord& record : out.sections) {
      if (record.section == kDayLine) days.push_back(record["pDia"]);
      if (record.section == kDayLineWithText) days.push_back(record["pDia"] + " " + record["pHorario0"]);
    }
    return days;
  }
};

TEST_F(TimeCardTest, APeriodNamesRestDaysHolidaysAndLeaves) {
  // The sick leave has one day of Licença Médica, the 18th, so the 19th is already Auxílio Doença.
  // The leave on the 21st covers only 480 to 600, 08:00 to 10:00, and gives the day no text. The
  // leave without an end still names the 24th, the day of dismissal; from the 25th Rescisão takes
  // its place.
  Sql(R"(INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, DIASLICMEDICA, HORAAFAST, HORATERMINO)
         VALUES (1, 1, '2025-11-18', '2025-11-19', 3, 1, NULL, NULL), (1, 1, '2025-11-21', '2025-11-21', 10, 0, 480, 600),
                (1, 1, '2025-11-24', NULL, 2, 0, NULL, NULL);
         UPDATE FUNCCONTRATO SET DATADEM = '2025-11-24' WHERE CODIGOFUNCCONTR = 1)");

  EXPECT_THAT(Days(PeriodCard("17/11/2025", "25/11/2025", {"pImpRepouso=0"})),
              ElementsAre("17-Seg", "18-Ter Licença Médica", "19-Qua Auxílio Doença", "20-Qui Feriado",
                          "21-Sex", "22-Sáb Compensado", "23-Dom DSR", "24-Seg Férias", "25-Ter Rescisão"));
  EXPECT_THAT(Days(PeriodCard("22/11/2025", "24/11/2025", {"pImpRepouso=2"})), ElementsAre("22", "23", "24"));
}

TEST_F(TimeCardTest, EachCardOfASelectionHasItsOwnLeavesDismissalAndSchedule) {
  Sql(R"(INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, DIASLICMEDICA)
         VALUES (1, 1, '2025-11-18', '2025-11-18', 3, 1);
         UPDATE FUNCCONTRATO SET DATADEM = '2025-11-19' WHERE CODIGOFUNCCONTR = 2;
         UPDATE FUNCESCALA SET CODIGOESCALA = 2 WHERE CODIGOFUNCCONTR = 4)");

  // Rescisão starts the day after DATADEM and takes the place of the holiday on the 20th.
  EXPECT_THAT(Days(PeriodCard("17/11/2025", "23/11/2025", {"pCodigoFuncContr=1,2,4", "pImpRepouso=0"})),
              ElementsAre("17-Seg", "18-Ter Licença Médica", "19-Qua", "20-Qui Feriado", "21-Sex",
                          "22-Sáb Compensado", "23-Dom DSR",  // contract 1
                          "17-Seg", "18-Ter", "19-Qua", "20-Qui Rescisão", "21-Sex Rescisão",
                          "22-Sáb Rescisão", "23-Dom Rescisão",  // 2, dismissed on the 19th
                          "17-Seg", "18-Ter", "19-Qua", "20-Qui Feriado", "21-Sex", "22-Sáb",
                          "23-Dom DSR"));  // 4, who works on Saturdays
}

TEST_F(TimeCardTest, AMonthShowsItsRestDaysOnlyOnRequest) {
  // November 2025 has 20 weekdays, of which the 20th is a holiday.
  EXPECT_EQ(Days(Card({"pImpRepouso=1"})).size(), 30);
  const Texts working = Days(Card({"pImpRepouso=0", "pImpDiaSemana=0"}));
  ASSERT_EQ(working.size(), 19);
  // The 1st and 2nd fall on a weekend, so the list starts at 03.
  EXPECT_EQ(working.front(), "03");
  EXPECT_EQ(Days(Card({"pImpRepouso=2", "pImpDiaSemana=0"})), working);
}

TEST_F(TimeCardTest, ThirtyTwoDaysFitOnePageAndMoreAreRefused) {
  // Both ends count: 31 days of January and the 1st of February make 32.
  const Printout longest = PeriodCard("01/01/2025", "01/02/2025");
  EXPECT_EQ(Days(longest).size(), 32);
  EXPECT_EQ(longest.pages, 1);

  const Printout refused = PeriodCard("01/01/2025", "02/02/2025");
  EXPECT_EQ(refused.exit, host::ExitCode::Notices);
  EXPECT_EQ(refused.Said(),
            "Mensagem: O período é maior que 32 dias.\nnothing was printed: the messages above say why");
  EXPECT_EQ(refused.pages, 0);
}

TEST_F(TimeCardTest, TheScheduleLineFollowsTheOptionAndTheWeek) {
  const auto line = [&](const char* option) {
    // If no schedule section is printed, the joined text is empty; a printed but blank one would
    // still show its "|".
    return Join(Card({std::string("pOpHorario=") + option}).Lines(kSchedule, {"pHorario0", "pDescrHorario"}),
                "");
  };
  const std::string blank = "Horário: |" + std::string(94, '_');
  EXPECT_EQ(line("0"), "");
  EXPECT_EQ(line("1"), "Horário: |Seg a Sex 08:00-12:00 13:12-18:00; Sáb Compensado; Dom DSR");
  EXPECT_EQ(line("2"), "Horário: |Seg a Sex 08:00-18:00");
  EXPECT_EQ(line("3"), blank);

  // Weekday 4 is Wednesday. Without it the week is no longer one run from Seg to Sex, and option
  // 0, silent until now, prints the line in two parts.
  Sql("DELETE FROM ESCALADIA WHERE DIASEMANA = 4");
  EXPECT_EQ(line("0"),
            "Horário Dias Uteis: |Seg a Ter 08:00-12:00 13:12-18:00; Qui a Sex 08:00-12:00 13:12-18:00");
  EXPECT_EQ(line("3"), blank);
}

TEST_F(TimeCardTest, TheSocialNameIsPrintedWithOrWithoutCodes) {
  Sql("UPDATE FUNCPESSOA SET NOMESOCIAL = 'Dani' WHERE CODIGOFUNCPESSOA = 1; UPDATE EMPRESA SET NOMEEMPRESA "
      "= 'Alfa'");

  EXPECT_THAT(Card({"pCodigos=1"}).Lines(kHeader, {"pEmpresa", "pFuncionario"}),
              ElementsAre("1 Alfa|1 Dani"));
  EXPECT_THAT(Card({"pCodigos=0"}).Lines(kHeader, {"pEmpresa", "pFuncionario"}), ElementsAre("Alfa|Dani"));
}

}  // namespace
}  // namespace folha::test
