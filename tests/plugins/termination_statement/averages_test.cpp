#include <map>
#include <set>
#include <span>

#include "host/database/sample/staff.h"
#include "platform/data/insert_rows.h"
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using host::sample::ContractOf;
using host::sample::Role;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

/// In each month from 06/2024 to 08/2025 the worker had two hours of overtime and a commission: 100,00 in
/// 2024 and 400,00 in 2025.
class StatementAverages : public StatementTest {
 protected:
  StatementAverages() {
    const Date admission(2024, 1, 1);
    for (Date month(2024, 6, 1); month < Date(2025, 9, 1); month = month.AddMonths(1)) {
      const int period = host::sample::PeriodCode(month);
      const std::string key = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, ";
      InsertRows("FUNCPERCALCULO", key + "DATALOCAL, DATACARGO, DATASALARIO, CODIGOSIND",
                 {{1, kWorker, period, admission, admission, admission, 90}});
      InsertRows("CALCULOEVENTO", key + "CODIGOEVENTO, REFEREVENTO, VALOREVENTO",
                 {{1, kWorker, period, kHorasExtras50, 120, 30},
                  {1, kWorker, period, kComissoes, 0, month.Year() == 2024 ? 100 : 400}});
    }
  }

  Printout Averages(const Texts& params = {}, const std::string& report = "TerminationStatementReport") {
    Texts all{"pDemonstMed=1"};
    all.insert(all.end(), params.begin(), params.end());
    return Statement(all, report);
  }

  /// The sections from the averages' title to their closing note, without gaps, rules and page headers.
  static std::vector<int> Block(const Printout& printout) {
    std::vector<int> block = printout.Sequence();
    block.erase(std::ranges::find(block, 24), block.end());
    block.erase(block.begin(), std::ranges::find(block, 22));
    std::erase_if(block, [](int section) { return section == 12 || section == 20 || section == 23; });
    return block;
  }
};

TEST_F(StatementAverages, ShowsAnAverageOfHoursMonthByMonth) {
  Pay({{kHorasExtras50, 15, 60}, {kMediaHorasAviso, 33}});
  const Printout printout = Averages();

  EXPECT_THAT(Block(printout), ElementsAre(22, 27, 28, 14, 15, 15, 15, 15, 15, 19));
  EXPECT_THAT(printout.Lines(27, {"C0", "C2", "C8"}), ElementsAre("211|Horas|33,00"));
  EXPECT_THAT(printout.Lines(28, {"C3", "C4", "C7"}), ElementsAre("01/09/2024|31/08/2025|12"));
  EXPECT_THAT(printout.Lines(14, {"C0", "C1"}), ElementsAre("0010|Horas Extras 50%"));
  EXPECT_THAT(printout.Lines(15, {"C0", "C13", "C14"}),
              ElementsAre("Referência|Rescisão|Total", "Original|1:00|24:00", "Corr %|1:30|036:00",
                          "Total|Original|024:00", "|Corr %|036:00"));
  EXPECT_TRUE(printout.Of(15).at(1).styles.at("Etq13").italic);
  // Three hours a month at 10,00, over 220 hours.
  EXPECT_THAT(printout.Lines(19, {"C1", "C2", "C3", "C8"}), ElementsAre("10,00|0,14|10,14|33,00"));
  AddCurrency();
  const Printout converted = Averages({"pMoeda=90"});
  EXPECT_THAT(converted.Lines(19, {"C1", "C2", "C3"}), ElementsAre("5,00|0,07|5,07"));
  EXPECT_THAT(converted.Lines(19, {"C4", "C8"}),
              ElementsAre(StartsWith("Horas Extras 50%: 36:00 h / 12 x 5,00 = 15,00 ao mês\n")));

  const auto totals = [&](const Printout& summary) {
    return summary.Of(15).at(1)["C14"] + " " + summary.Of(15).at(2)["C14"];
  };
  EXPECT_EQ(totals(Averages({}, "TerminationSummaryReport")), "24:00 36:00");
  MoveToSimulation();
  EXPECT_EQ(totals(Averages({}, "SimulatedTerminationSummaryReport")), "024:00 036:00");
}

TEST_F(StatementAverages, HoursInHundredthsHoldForTheMonthlyAverageAndTheNotesToo) {
  Pay({{kHorasExtras50, 15, 60}, {kMediaHorasAviso, 33}});
  Sql("UPDATE CFGEMPRESAPYL SET HORACENT = '1' WHERE CODIGOEMPRESA = 1");
  const Printout printout = Averages();

  EXPECT_THAT(printout.Lines(15, {"C0", "C14"}), Contains("Corr %|036,00"));
  EXPECT_THAT(printout.Lines(14, {"C13"}), ElementsAre("3,00 h"));
  EXPECT_THAT(printout.Lines(19, {"C4"}),
              ElementsAre(StartsWith("Horas Extras 50%: 36,00 h / 12 x 10,00 = ")));
}

// At 7 a unit the hourly wage of 10,00 is 1,4286, and what the average is worth rounds to other cents than
// its value in reais would: the share of it that is paid is still that of the amounts in reais.
TEST_F(StatementAverages, TheShareThatANoteTellsOfIsThatOfTheAmountsInReais) {
  Pay({{kHorasExtras50, 15, 60}, {kMediaHorasAviso, 33}});
  Sql(R"(INSERT INTO MOEDA VALUES (90, 'Ducado');
         INSERT INTO COTACAO VALUES (90, '2025-09-15', 7))");
  const auto share = [](const Printout& printout) {
    const std::string notes = printout.Lines(19, {"C4"}).at(0);
    const auto at = notes.find("O valor pago é ");
    return at == std::string::npos ? notes : notes.substr(at, notes.find('%', at) - at + 1);
  };
  const std::string inReais = share(Averages());
  EXPECT_THAT(inReais, ::testing::StartsWith("O valor pago é "));
  EXPECT_EQ(share(Averages({"pMoeda=90"})), inReais);
}

// A minute more in 07/2025 and in 08/2025: 121 minutes each, raised by half to 182 whole minutes, make the
// year's 2.164 corrected minutes, 36,0667 hours. A company that cuts its hundredths writes 36,06, in the
// grid's total as in the note.
TEST_F(StatementAverages, HoursCutToHundredthsAreCutAlikeInTheGridAndTheNotes) {
  for (const Date month : {Date(2025, 7, 1), Date(2025, 8, 1)}) {
    Sql(Format("UPDATE CALCULOEVENTO SET REFEREVENTO = 121 WHERE CODIGOPERCALCULO = %d AND CODIGOEVENTO = %d",
               {host::sample::PeriodCode(month), kHorasExtras50}));
  }
  Pay({{kHorasExtras50, 15, 60}, {kMediaHorasAviso, 33}});
  Sql("UPDATE CFGEMPRESAPYL SET HORACENT = '1', ARRENDCENTHORA = '0' WHERE CODIGOEMPRESA = 1");
  const Printout printout = Averages();

  EXPECT_THAT(printout.Lines(15, {"C0", "C14"}), Contains("Corr %|036,06"));
  EXPECT_THAT(printout.Lines(19, {"C4"}), ElementsAre(StartsWith("Horas Extras 50%: 36,06 h / 12 x ")));
}

TEST_F(StatementAverages, MoreThanThirteenMonthsGoOnInAFurtherGridAndCountOnce) {
  Sql("UPDATE SINDCONVENCAO SET MESESMEDIA = 15 WHERE CODIGOSIND = 90");
  Pay({{kMediaValorAviso, 286}});
  const Printout printout = Averages();

  const std::vector<SectionRecord> rows = printout.Of(15);
  ASSERT_EQ(rows.size(), 8);
  EXPECT_THAT((Texts{rows[0]["C1"], rows[0]["C13"], rows[3]["C1"], rows[3]["C2"], rows[3]["C3"]}),
              ElementsAre("06/2024", "06/2025", "07/2025", "08/2025", ""));
  EXPECT_EQ(rows[6]["C14"], "3.900,00");
  // Each grid totals its own months: 07/2025 and 08/2025 paid 400,00 each, and the first grid the rest.
  // Nothing corrects these amounts, and money has no hourly wage.
  EXPECT_EQ(rows[1]["C14"], "3.100,00");
  EXPECT_THAT((Texts{rows[5]["C1"], rows[5]["C14"]}), ElementsAre("", "800,00"));
  EXPECT_FALSE(printout.Of(19).at(0).styles.contains("Etiqueta92"));
}

// Commissions of 100,00 in the four months of 2024 and 400,00 in the eight of 2025, at a quotation of 2.
TEST_F(StatementAverages, AnAverageOfMoneyIsShownInTheStatementsCurrency) {
  AddCurrency();
  Pay({{kMediaValorAviso, 286}});
  const Printout printout = Averages({"pMoeda=90"});

  EXPECT_THAT(printout.Lines(27, {"C8"}), ElementsAre("143,00"));
  const std::vector<SectionRecord> grid = printout.Of(15);
  ASSERT_EQ(grid.size(), 5);
  Texts shown;
  for (const SectionRecord& line : std::span(grid).first(3)) {
    shown.push_back(line["C0"] + "|" + line["C1"] + "|" + line["C12"] + "|" + line["C14"]);
  }
  for (const SectionRecord& line : std::span(grid).last(2)) shown.push_back(line["C13"] + "|" + line["C14"]);
  EXPECT_THAT(shown, ElementsAre("Referência|09/2024|08/2025|Total", "Original|50,00|200,00|1.800,00",
                                 "Corr %|||1.800,00", "Original|1.800,00", "Corr %|1.800,00"));
  EXPECT_THAT(
      printout.Lines(19, {"C4", "C8"}),
      ElementsAre("Comissões: 1.800,00 / 12 = 150,00 ao mês\nO valor pago é 95,33% de 150,00|143,00"));
}

TEST_F(StatementAverages, ShowsTheDiscardedOptionsAsAsked) {
  // Thirteen months give 284,62 a month, and lose to the 300,00 of the usual twelve.
  Sql("INSERT INTO SINDEXCECAOMEDIA VALUES (90, 1); INSERT INTO SINDEXCECAOMEDIADET VALUES (90, 1, 13)");
  Pay({{kMediaValorAviso, 330}});

  const struct {
    const char* choice;
    std::vector<int> sections;
  } kCases[] = {
      {"0", {22, 27, 28, 14, 15, 15, 15, 15, 15, 19}},
      {"1", {22, 27, 13, 28, 13, 28, 14, 15, 15, 15, 15, 15, 19}},
      {"2", {22, 27, 28, 14, 15, 15, 15, 15, 15, 19, 22, 27, 28}},
      {"3", {22, 27, 13, 28, 14, 15, 15, 15, 15, 15, 19, 13, 28, 14, 15, 15, 15, 15, 15, 19}},
      {"4", {22, 27, 28, 14, 15, 15, 15, 15, 15, 19, 22, 27, 28, 14, 15, 15, 15, 15, 15, 19}},
  };
  for (const auto& [choice, sections] : kCases) {
    EXPECT_EQ(Block(Averages({std::string("pMediasNaoUtilizadas=") + choice})), sections) << choice;
  }

  EXPECT_THAT(Averages({"pMediasNaoUtilizadas=2"}).Lines(22, {"C0"}),
              Contains("Opções de Média Descartadas do cálculo - 13"));
  EXPECT_THAT(Averages({"pMediasNaoUtilizadas=3"}).Lines(15, {"C13", "C14"}),
              IsSupersetOf({"Original|3.700,00", "Original|3.600,00"}));
}

/// No grand total, footer or period heading of an average is parted from what it belongs to.
void ExpectNoAverageAlone(const Printout& printout) {
  ASSERT_EQ(printout.Said(), "");

  int totalsPage = 0;
  int gridPage = 0;
  int periodPage = 0;
  for (const SectionRecord& record : printout.sections) {
    // A period's heading and the grid under it are not parted either.
    if (record.section == 28) periodPage = record.page;
    if (record.section == 14 && periodPage != 0) {
      EXPECT_EQ(record.page, periodPage) << record["C1"];
    }
    if (record.section == 14) gridPage = record.page;
    if (record.section != 28 && record.section != 1 && record.section != 12) periodPage = 0;
    if (record.section == 15 && record["C0"] == "Total") {
      totalsPage = record.page;
      EXPECT_EQ(totalsPage, gridPage) << record["C14"];
    }
    if (record.section == 19) {
      EXPECT_EQ(record.page, totalsPage) << record["C8"];
    }
  }
}

TEST_F(StatementAverages, AFooterStaysOnThePageOfTheTotalsThatItExplainsAndTheyWithTheirLastGrid) {
  for (const char* discarded : {"pMediasNaoUtilizadas=0", "pMediasNaoUtilizadas=1", "pMediasNaoUtilizadas=3",
                                "pMediasNaoUtilizadas=4"}) {
    SCOPED_TRACE(discarded);
    ExpectNoAverageAlone(PrintExample("TerminationStatementReport", {"pDemonstMed=1", discarded}));
  }
}

TEST_F(StatementAverages, AReintegrationInTheOrderOfTheFormHasNone) {
  Pay({{kMediaValorAviso, 330}});
  MoveToReintegration();
  EXPECT_EQ(Averages({"pReintegracao=1"}).Of(27).size(), 1);
  EXPECT_THAT(Averages({"pReintegracao=1", "oStep_1=2"}).Of(27), IsEmpty());
}

TEST_F(StatementAverages, ATeachersGoByClassTypeAndLeaveTheNextEmployeeAlone) {
  Pay({{kMediaValorAviso, 330}});
  const std::string contracts = Format("pCodigoFuncContr=%d,9001", {ContractOf(Role::DismissedTeacher)});
  const auto classTitles = [](const Printout& printout) {
    Texts titles = printout.Lines(22, {"C0"});
    std::erase_if(titles,
                  [](const std::string& title) { return !title.starts_with("Detalhamento Tipo Aula"); });
    return titles;
  };

  const Printout printout = Averages({contracts});
  EXPECT_THAT(classTitles(printout), ElementsAre(StartsWith("Detalhamento Tipo Aula : 1-"),
                                                 StartsWith("Detalhamento Tipo Aula : 2-")));
  EXPECT_EQ(Totals(printout).size(), 2);
  // Each class type opens a page, which is headed by the teacher's own wage and not by the last lesson's.
  std::string wage;
  for (const SectionRecord& record : printout.sections) {
    if (record.section == 12) wage = record["C1"];
    if (record.section == 22 && record["C0"].starts_with("Detalhamento Tipo Aula")) {
      EXPECT_EQ(wage, printout.Of(8).front()["C1"]) << record["C0"];
    }
  }
  EXPECT_EQ(printout.Lines(27, {"C0", "C8"}).back(), "212|330,00");
  EXPECT_EQ(Averages({contracts, "pDetalharEventosProfessores=2"}).Lines(27, {"C0"}),
            printout.Lines(27, {"C0"}));

  // By event, each of the teacher's events has one header and a title for each of the two class types.
  const Printout byEvent = Averages({contracts, "pDetalharEventosProfessores=1"});
  EXPECT_EQ(classTitles(byEvent).size(), 2 * (byEvent.Of(27).size() - 1));
}

TEST_F(StatementAverages, ASummaryStartsATeachersAveragesUnderTheClassTypesThatHeadNothing) {
  for (const char* order : {"oStep_1=0", "oStep_1=1", "oStep_1=2"}) {
    const Printout printout =
        PrintExample("TerminationSummaryReport", {"pDetalharEventosProfessores=2", "pDemonstMed=1", order});
    ASSERT_EQ(printout.Said(), "") << order;
    ASSERT_THAT(printout.Of(29), ::testing::Not(IsEmpty())) << order;

    std::map<int, std::set<int>> sectionsOfPage;
    for (const SectionRecord& record : printout.sections) sectionsOfPage[record.page].insert(record.section);
    for (const auto& [page, sections] : sectionsOfPage) {
      // The page header, the hours and the class types are only headings.
      EXPECT_THAT(sections, Contains(::testing::Not(::testing::AnyOf(1, 12, 29))))
          << order << " page " << page;
    }
  }
}

}  // namespace
}  // namespace folha::test
