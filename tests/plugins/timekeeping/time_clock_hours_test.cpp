/*
 * Checks the texts that a leave puts in place of punches, and then the hours report from stored
 * rows to printed lines. In most report tests Collect says which days of a contract are to be
 * printed, Punch stores times as minutes from midnight, and PrintOctober prints. Collect has to
 * come before the print, since a day that was not collected gets no line even when the dates asked
 * for include it. The last two tests register a process of their own in place of the calculation,
 * to hand the report records in an awkward order or none at all.
 */
#include "host/cli/params_file.h"
#include "host/database/sample/staff.h"
#include "platform/data/process_module.h"
#include "plugins/timekeeping/absence_texts.h"
#include "tests/support/counting.h"
#include "tests/support/host_fixture.h"
#include "tests/support/pages.h"

namespace folha::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using timekeeping::Absence;

TEST(AbsenceTexts, FollowTheKindOfLeave) {
  const Date day(2025, 9, 16);
  const auto all = [](const char* text) { return std::array<std::string, 4>{text, text, text, text}; };
  const struct {
    const char* name;
    // The values are first day, last day, kind, days paid by the employer, start and end minute,
    // and description. Both days count: a start at day - 14 makes `day` the 15th of the leave,
    // still within 15, and day - 15 makes it the 16th.
    Absence absence;
    // One text for each of the punches 470, 720, 780 and 1080. The limits of a leave by the hour
    // belong to it: 480 to 720 replaces the punch at 12:00, but not 07:50 or 13:00. In the paid
    // case the punches after the match come back empty instead of as times.
    std::array<std::string, 4> texts;
  } cases[] = {
      {"the 15th day of a sick leave is paid by the employer",
       {day - 14, day + 9, 3, 15},
       all("Licença Médica")},
      {"the 16th is not", {day - 15, day + 9, 3, 15}, all("Auxílio Doença")},
      {"another kind shows its description", {day, day, 2, 0, 0, 0, "Gozo"}, all("Gozo")},
      {"a leave without an end goes on", {day - 99, {}, 5, 0, 0, 0, "Quartel"}, all("Quartel")},
      {"a leave that has ended", {day - 5, day - 1, 3, 15}, all("")},
      {"some hours replace the punches inside them",
       {day, day, 3, 0, 480, 720},
       {"07:50", "Auxílio Doença", "13:00", "18:00"}},
      {"no end time is the end of the day",
       {day, day, 10, 0, 780, 0},
       {"07:50", "12:00", "Licença Médica", "Licença Médica"}},
      {"paid hours end the search", {day, day, 3, 1, 480, 720}, {"07:50", "Licença Médica", "", ""}},
  };
  for (const auto& [name, absence, texts] : cases) {
    const auto info = timekeeping::PegarDescricaoAfastamento({&absence, 1}, {day, {470, 720, 780, 1080}});
    EXPECT_EQ(info.texts, texts) << name;
    // The first text can stand for the flag because the leaves by the hour begin after 07:50 and
    // keep that time; it is empty only for the leave that has ended.
    EXPECT_EQ(info.ATemAfastamentoNaData, !texts[0].empty()) << name;
  }
}

constexpr int kHeader = 8;
constexpr int kDayLine = 11;
constexpr int kEventLine = 13;

/// Contract 1 works 08:00-12:00 and 13:12-18:00, 8:48 a day, from Monday to Friday.
class TimeClockHoursTest : public HostTest {
 protected:
  TimeClockHoursTest() { Sql("UPDATE FUNCESCALA SET CODIGOESCALA = 1"); }

  // Marks the days from `first` to `last`, both included: thursday to thursday + 6 gives seven day
  // lines. The INSERT names no columns, so the values must follow the order of the table.
  void Collect(int contract, Date first, Date last) {
    ExecutarSQLDireto("INSERT INTO CONTROLEPONTODET VALUES (:Company, :Contract, :First, :Last)",
                      {host::sample::CompanyOf(contract), contract, first, last});
  }
  void Punch(Date day, const std::vector<int>& times) { Punch(1, day, times); }
  // A time past 1440 belongs to the next morning but is stored under `day`: 1470 is 00:30, the
  // exit of an evening that began at 21:00.
  void Punch(int contract, Date day, const std::vector<int>& times) {
    for (const int time : times) {
      ExecutarSQLDireto("INSERT INTO BATIDAPONTO VALUES (:Company, :Contract, :Day, :Time)",
                        {host::sample::CompanyOf(contract), contract, day, time});
    }
  }
  Printout PrintOctober(Texts params = {}) {
    params.insert(params.end(), {"pDataInicial=01/10/2025", "pDataFinal=31/10/2025"});
    return Print("TimeClockHoursReport", params);
  }

  const Date thursday{2025, 10, 2};
};

TEST_F(TimeClockHoursTest, PrintsALineADayAndTotalsTheHours) {
  Collect(1, thursday, thursday + 6);
  Punch(thursday, {478, 720, 792, 1083});                  // Five minutes over: within the tolerance.
  Punch(thursday + 1, {480, 720, 792, 1080, 1260, 1470});  // Back from 21:00 to 00:30.
  Punch(thursday + 3, {540, 660});                         // Two hours on Sunday.
  Punch(thursday + 4, {480, 720, 792});                    // The last exit is missing: 4:48 short.
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, CODIGOSIT) VALUES (1, 1, "
      "'2025-10-07', 5)");

  const Printout out = PrintOctober();

  EXPECT_EQ(out.Said(), "");
  EXPECT_THAT(out.Lines(kDayLine, {"pdia", "He1", "Hs1", "He2", "Hs2", "He3", "Hs3"}),
              ElementsAre("02/10/2025-Quinta|07:58|12:00|13:12|18:03||",
                          "03/10/2025-Sexta|08:00|12:00|13:12|18:00|21:00|00:30", "04/10/2025-Sábado||||||",
                          "05/10/2025-Domingo|09:00|11:00||||", "06/10/2025-Segunda|08:00|12:00|13:12|||",
                          HasSubstr("Terça|Serviço Militar|"), HasSubstr("Quarta|Serviço Militar|")));
  // Normal hours are 8:48 + 8:48 + 4:00 = 21:36, as Thursday's 8:53 counts only as the 8:48 due.
  // Friday's 21:00 to 00:30 is 3:30 at 50%, of which 150 minutes lie after 22:00: 150 x 60 / 52.5
  // = 171, or 2:51. The days of leave add nothing to the absences.
  EXPECT_THAT(out.Lines(kEventLine, {"EV1", "RF1"}),
              ElementsAre("1-Horas Normais|21:36", "10-Horas Extras 50%|03:30", "11-Horas Extras 100%|02:00",
                          "12-Adicional Noturno|02:51", "500-Faltas e Atrasos|04:48"));
}

TEST_F(TimeClockHoursTest, NightWorkCountsInNightHoursOfFiftyTwoMinutesAndAHalf) {
  // Seven hours of the clock at night are 420 minutes and count as 480, or 08:00. Rounding happens
  // once, on the total: 22 evenings rounded one by one would give 22 x 103 = 2266 minutes, 37:46,
  // instead of 2263, 37:43.
  const struct {
    const char* name;
    int nights;
    std::vector<int> punches;
    const char* night;
  } kCases[] = {
      {"a whole night, from 22:00 to 05:00", 1, {1320, 1740}, "08:00"},
      // 1.980 minutes of the clock are 1.980 x 60 / 52,5 = 2.262,86.
      {"twenty-two evenings from 22:00 to 23:30", 22, {1320, 1410}, "37:43"},
      {"an evening that ends at 22:00 has none", 1, {1080, 1320}, ""},
  };
  const Date first{2025, 10, 1};
  Collect(1, first, first + 30);
  for (const auto& [name, nights, punches, night] : kCases) {
    // The collected period serves all the cases, but the punches have to go, or one case would add
    // to the next.
    Sql("DELETE FROM BATIDAPONTO");
    for (int day = 0; day < nights; ++day) Punch(first + day, punches);

    std::string printed;
    for (const std::string& line : PrintOctober().Lines(kEventLine, {"EV1", "RF1"})) {
      // Without a line for event 12 `printed` stays empty, which is what the last case expects.
      if (line.starts_with("12-")) printed = line.substr(line.find('|') + 1);
    }
    EXPECT_EQ(printed, night) << name;
  }
}

TEST_F(TimeClockHoursTest, TheTotalsGoWithTheLastDayAndEachHeaderWithItsFirstLine) {
  constexpr int kEndOfDays = 14;
  constexpr int kEventsHeader = 12;
  const Date first(2025, 8, 1);
  Sql("DELETE FROM BATIDAPONTO WHERE CODIGOFUNCCONTR = 1");
  for (int day = 0; day <= 80; ++day) Punch(first + day, {480, 720, 792, 1080});
  // Each further day moves the totals and the events down, until they have met the foot of a page.
  for (int days = 30; days <= 80; ++days) {
    // Replaces the collected period, as the shorter one of the round before would otherwise stay
    // beside it. The punches up to day 80 are stored once, before the loop.
    Sql("DELETE FROM CONTROLEPONTODET");
    Collect(1, first, first + days);
    const Printout out = Print("TimeClockHoursReport", {"pCodigoFuncContr=1", "pDataInicial=01/08/2025",
                                                        Format("pDataFinal=%s", {DateToStr(first + days)})});
    ASSERT_EQ(out.Said(), "");
    // A page that the days or the events run onto says whose they are, over their column header.
    EXPECT_THAT(PageFaults(out, {.pageHeads = {kPageHeaderSection},
                                 .headings = {kHeader, 10, kEventsHeader},
                                 .details = {11, 13}}),
                IsEmpty())
        << days << " days";
    const auto& sections = out.sections;
    // The first and last sections are left out because the checks look at the one before and the
    // one after.
    for (std::size_t index = 1; index + 1 < sections.size(); ++index) {
      if (sections[index].section == kEndOfDays) {
        EXPECT_EQ(sections[index - 1].page, sections[index].page) << days << " days: the totals";
      }
      if (sections[index].section == kEventsHeader || sections[index].section == kHeader) {
        EXPECT_EQ(sections[index + 1].page, sections[index].page)
            << days << " days: section " << sections[index].section;
      }
    }
  }
}

TEST_F(TimeClockHoursTest, EachEmployeeHasTheirOwnDaysCompanyAndPage) {
  for (const int contract : {1, 2, 10}) Collect(contract, thursday, thursday);
  Sql(R"(UPDATE FUNCPESSOA SET NOMEFUNC = CASE CODIGOFUNCPESSOA WHEN 1 THEN 'Bruno' WHEN 2 THEN 'Álvaro' ELSE 'Abel' END;
         UPDATE EMPRESA SET NOMEEMPRESA = CASE CODIGOEMPRESA WHEN 1 THEN 'Alfa' ELSE 'Beta' END)");

  // Names are sorted within a company, so Abel of Beta comes after Bruno of Alfa. Álvaro comes
  // before Bruno although a plain comparison of bytes would put Á after Z.
  const Printout byName = PrintOctober({"pOrdenar=1"});

  EXPECT_THAT(byName.Lines(kHeader, {"pEmpresa", "pFuncionario"}),
              ElementsAre("Alfa|2-Álvaro", "Alfa|1-Bruno", "Beta|10-Abel"));
  EXPECT_EQ(byName.Of(kDayLine).size(), 3) << "all three have the same single day";
  EXPECT_EQ(byName.pages, 3);
  EXPECT_THAT(PrintOctober({"pCodigoEmpresa=1"}).Lines(kHeader, {"pFuncionario"}),
              ElementsAre("1-Bruno", "2-Álvaro"));
  EXPECT_EQ(PrintOctober({"pCodigoEmpresa=77"}).pages, 0);
}

/// What each employee's page holds: their day lines and then their events, by `pFuncionario`.
std::map<std::string, Texts> PagesByEmployee(const Printout& out) {
  std::map<std::string, Texts> pages;
  // Points at the entry of the latest header, which std::map keeps valid while others are added. A
  // header must therefore come before the first day or event line. One repeated on a further page
  // finds the same entry, and the employee's lines go on in one list.
  Texts* page = nullptr;
  for (const SectionRecord& record : out.sections) {
    if (record.section == kHeader) page = &pages[record["pFuncionario"]];
    if (record.section == kDayLine) {
      Texts times;
      for (const char* name : {"pdia", "He1", "Hs1", "He2", "Hs2", "He3", "Hs3"})
        times.push_back(record[name]);
      page->push_back(Join(times, "|"));
    }
    if (record.section == kEventLine) page->push_back(record["EV1"] + "|" + record["RF1"]);
  }
  return pages;
}

TEST_F(TimeClockHoursTest, EmployeesReadTogetherEachGetTheirOwnPunchesSchedulesHolidaysAndLeaves) {
  // By name, company 1's contracts come from 39 down to 1; company 2's follow.
  Sql(R"(UPDATE FUNCPESSOA SET NOMEFUNC = 'Func ' || CAST(1000 - CODIGOFUNCPESSOA AS VARCHAR(10));
         UPDATE FUNCESCALA SET CODIGOESCALA = 2 WHERE CODIGOFUNCCONTR = 4;
         UPDATE ESTAB SET CODIGOTABFERIADO = 9 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2;
         INSERT INTO FERIADO (CODIGOTABFERIADO, DATA, DESCRFERIADO) VALUES (9, '2025-10-02', 'Municipal');
         INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN)
           VALUES (1, 1, '2025-10-01', 2, '02.01');
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT)
           VALUES (1, 2, '2025-10-02', '2025-10-02', 5))");
  for (int contract = 1; contract <= host::sample::kCastSize; ++contract)
    Collect(contract, thursday, thursday);
  Punch(1, thursday, {480, 720});             // Moved on the 1st to establishment 2, whose holiday it is.
  Punch(2, thursday, {480, 720});             // On leave all day: nothing was due.
  Punch(4, thursday, {540, 780, 840, 1040});  // Shop hours, 7:20.
  Punch(5, thursday, {480, 720, 792, 1080});
  Punch(10, thursday, {480, 720, 792, 1140});  // An hour over.

  const Printout out = PrintOctober({"pOrdenar=1"});

  ASSERT_EQ(out.Said(), "");
  Texts order;
  for (const int company : {1, 2}) {
    for (int contract = host::sample::kCastSize; contract >= 1; --contract) {
      if (host::sample::CompanyOf(contract) == company)
        order.push_back(Format("%d-Func %d", {contract, 1000 - contract}));
    }
  }
  EXPECT_EQ(out.Lines(kHeader, {"pFuncionario"}), order);
  // The punches are read eight employees at a time: contract 5 closes a group, and 4 opens the last.
  const auto pages = PagesByEmployee(out);
  EXPECT_THAT(pages.at("5-Func 995"),
              ElementsAre("02/10/2025-Quinta|08:00|12:00|13:12|18:00||", "1-Horas Normais|08:48"));
  // 540 to 780 and 840 to 1040 are 240 + 200 = 440 minutes, the 7:20 due on this schedule.
  // Measured against 8:48 the day would be 1:28 short.
  EXPECT_THAT(pages.at("4-Func 996"),
              ElementsAre("02/10/2025-Quinta|09:00|13:00|14:00|17:20||", "1-Horas Normais|07:20"));
  // Contract 6 has the same blank day without the holiday and is charged 8:48 of absence.
  EXPECT_THAT(pages.at("3-Func 997"), ElementsAre("02/10/2025-Quinta||||||")) << "no punches on a holiday";
  const std::string leave = "Serviço Militar";
  // The leave's text covers all six columns, yet the four hours punched still count, as extra
  // hours.
  EXPECT_THAT(pages.at("2-Func 998"),
              ElementsAre("02/10/2025-Quinta|" + Join(Texts(6, leave), "|"), "10-Horas Extras 50%|04:00"));
  EXPECT_THAT(pages.at("1-Func 999"),
              ElementsAre("02/10/2025-Quinta|08:00|12:00||||", "11-Horas Extras 100%|04:00"));
  EXPECT_THAT(pages.at("10-Func 990"), ElementsAre("02/10/2025-Quinta|08:00|12:00|13:12|19:00||",
                                                   "1-Horas Normais|08:48", "10-Horas Extras 50%|01:00"));
  EXPECT_THAT(pages.at("6-Func 994"), ElementsAre("02/10/2025-Quinta||||||", "500-Faltas e Atrasos|08:48"));
}

TEST_F(TimeClockHoursTest, ARunAsksAsManyStatementsOfEightEmployeesAsOfTwo) {
  CountingConnection counted(database.Get());
  host::Application countedHost(application.Installed(), counted);
  const auto statements = [&](int lastContract) {
    Sql("DELETE FROM CONTROLEPONTODET");
    for (int contract = 1; contract <= lastContract; ++contract) Collect(contract, thursday, thursday);
    // Comes after the rows are set up and right before the print, so that the count covers the run
    // alone.
    counted.Forget();
    const Printout out =
        RecordPrint(countedHost,
                    {.report = "TimeClockHoursReport",
                     .params = host::ParseAssignments(
                         {"pCodigoEmpresa=1", "pDataInicial=01/10/2025", "pDataFinal=31/10/2025"})},
                    environment, user);
    EXPECT_EQ(out.Said(), "");
    // Runs that printed nobody could also agree in their counts, so the number of employees is
    // checked as well.
    EXPECT_EQ(out.Of(kHeader).size(), lastContract);
    return counted.Runs();
  };
  // Company 1's first eight contracts are read together.
  EXPECT_EQ(statements(2), statements(8));
}

TEST_F(TimeClockHoursTest, ADayPrintsOnceThoughItsRecordsComeApartAroundALeave) {
  // Takes the place of the calculation: the report finds the datasets under the component names
  // given here, and Executar fills them with fixed rows instead of working from punches.
  struct ShuffledProcess : TnDMPowerParam {
    ShuffledProcess() {
      AddComponent("CdsBatidaPonto", records);
      AddComponent("cdsApuracao", days);
      AddComponent("cdsEventos", events);
    }
    void Executar() override {
      records.CreateDataSet({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"Data"}});
      days.CreateDataSet({{"CodigoEmpresa"},
                          {"CodigoFuncContr"},
                          {"Data"},
                          {"He1"},
                          {"Hs1"},
                          {"He2"},
                          {"Hs2"},
                          {"He3"},
                          {"Hs3"}});
      events.CreateDataSet({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEvento"}, {"Label"}});
      const Date thursday{2025, 10, 2};
      // Thursday comes three times, twice in a row and once after Friday, the day of leave.
      // Comparing each record only with the one before would drop the first repeat but print
      // Thursday again after Friday.
      for (const int day : {0, 0, 1, 0, 2}) records.AppendRecord({1, 1, thursday + day});
      days.AppendRecord({1, 1, thursday, 480, 720});
    }
    TnClientDataSet records, days, events;
  };
  const ModuleRegistration shuffled("TnPylDPPontoApuracao", MakeModule<ShuffledProcess>);
  Collect(1, thursday, thursday + 2);
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT) VALUES "
      "(1, 1, '2025-10-03', '2025-10-03', 5)");

  const Printout out = PrintOctober({"pCodigoFuncContr=1"});
  EXPECT_EQ(out.Said(), "");
  EXPECT_THAT(out.Lines(kDayLine, {"pdia", "He1", "Hs1"}),
              ElementsAre("02/10/2025-Quinta|08:00|12:00", HasSubstr("Sexta|Serviço Militar|Serviço Militar"),
                          "04/10/2025-Sábado||"));
}

TEST_F(TimeClockHoursTest, AProcessWithoutRecordsStopsTheRunAndSaysSo) {
  struct IdleProcess : TnDMPowerParam {
    // The dataset is never created, so it is still closed when the report turns to it, unlike
    // `events` in the test above, which is open but has no rows.
    IdleProcess() { AddComponent("CdsBatidaPonto", closed); }
    void Executar() override {}
    TnClientDataSet closed;
  };
  const ModuleRegistration idle("TnPylDPPontoApuracao", MakeModule<IdleProcess>);

  const Printout out = PrintExample("TimeClockHoursReport");

  EXPECT_EQ(out.exit, host::ExitCode::Notices);
  EXPECT_EQ(out.messages.size(), 1);
  EXPECT_EQ(out.pages, 0);
}

}  // namespace
}  // namespace folha::test
