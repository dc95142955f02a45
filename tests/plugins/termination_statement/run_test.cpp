/*
 * Prints terminations with the statement and its summaries and checks what the recorded sections
 * show: grouping, totals, currency conversion, the choice of source tables, simulations, batches
 * and page breaks. Most tests store events with Pay, adjust tables with SQL, print, and compare
 * section lines; others print the sample data and check relations that must hold there. The
 * database is the state that the steps of a test share, so payments, moves and updates must come
 * before the print that depends on them. The page tests try many line counts, because a break
 * fails only at certain heights.
 */
#include <algorithm>
#include <map>

#include "plugins/termination_statement/statement_report.h"
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class StatementRun : public StatementTest {
 protected:
  // Earnings of 1.100 + 150 + 50 = 1.300 and an INSS of 97,50, which is 7,5% of them, leave the
  // net of 1.202,50 that tests below expect. The bonus of zero gets no line. The FGTS and the
  // simplified deduction are informative and enter no total.
  void PayOrdinary() {
    Pay({{kSaldoSalario, 1100, 15},
         {kHorasExtras50, 150, 600},
         {kComissoes, 50},
         {kGratificacao, 0},
         {kInss, 97.5, 7.5, 1300},
         {kFgts, 104, 8, 1300},
         {kDeducaoSimplificada, 607.2}});
  }

  /// As many prizes of 5,00 for one unit each, all in one group.
  static std::vector<StoredEvent> AddPrizes(int count) {
    std::vector<StoredEvent> events;
    // Codes start at 3001 on each call, so a test calls this once. It only defines the events; the
    // result has to be given to Pay.
    for (int code = 3001; code < 3001 + count; ++code) {
      ExecutarSQLDireto(
          "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CLASSIFRESCISAO) VALUES (:c, 'Prêmio', "
          "1, 2)",
          {code});
      events.push_back({code, 5, 1});
    }
    return events;
  }
};

TEST_F(StatementRun, GroupsEventsByClassificationAndTotalsThem) {
  PayOrdinary();
  const Printout printout = Statement();

  EXPECT_EQ(printout.Said(), "");
  // Section 8 heads the termination, 9 opens a group, 10 is an event line, 18 a subtotal and 11
  // the totals. The second group has two lines, overtime and commissions, 150 + 50 = 200.
  EXPECT_THAT(printout.Sequence(), ElementsAre(8, 9, 10, 18, 9, 10, 10, 18, 9, 10, 18, 11));
  EXPECT_THAT(Groups(printout), ElementsAre("1", "2", "13"));
  EXPECT_THAT(EventLines(printout),
              ElementsAre("200|Saldo de Salário||15,00|1.100,00|", "10|Horas Extras 50%||10:00|150,00|",
                          "13|Comissões|||50,00|", "900|INSS|1.300,00|7,50%||97,50"));
  EXPECT_THAT(printout.Lines(18, {"C2", "C3"}), ElementsAre("1.100,00|", "200,00|", "|97,50"));
  EXPECT_THAT(Totals(printout), ElementsAre("1.300,00|97,50|1.202,50"));
  // 1.300,00 were earned in fifteen days.
  EXPECT_THAT(printout.Lines(11, {"C0", "pSalarioBase", "pRemun", "pSaldoFGTS"}),
              ElementsAre("2.600,00|2.200,00|2.500,00|4.000,00"));
}

TEST_F(StatementRun, ListsInformativeEventsOnRequestUnlessTheirGroupIsKeptOff) {
  PayOrdinary();
  // An informative amount stands beside its description, out of the columns that make the totals.
  EXPECT_EQ(EventLines(Statement({"pTipoEvento=4"})).back(),
            "950|FGTS (informativo: 104,00)|1.300,00|8,00%||");
  EXPECT_THAT(Totals(Statement({"pTipoEvento=4"})), ElementsAre("1.300,00|97,50|1.202,50"));
  // In this order the four groups are those of the four ordinary lines: the FGTS is asked for, but
  // its group is not listed.
  EXPECT_THAT(Groups(Statement({"pTipoEvento=4", "oStep_1=1"})), ElementsAre("50", "51", "56", "112"));
}

TEST_F(StatementRun, AnEventThatOnlyWorksOutTheIncomeTaxGetsNoLine) {
  // Type 6 is what the parameter asks for and the event has a classification, so neither is the
  // reason why it gets no line.
  Sql("UPDATE EVENTO SET TIPOEVENTO = 6, CLASSIFRESCISAO = 14 WHERE CODIGOEVENTO = 920");
  Pay({{kDeducaoSimplificada, 607.2}});
  const Printout printout = Statement({"pTipoEvento=6"});

  // Nor, being informative, does it stand in the deductions' column.
  EXPECT_THAT(printout.Sequence(), ElementsAre(8, 11));
}

TEST_F(StatementRun, KeepsNamesakesApartAndPrintsTheCopiesOfEachInARow) {
  AddWorker(9002, "Ana Lima");
  AddWorker(9003, "Álvaro Dias");
  for (const int contract : {9001, 9002, 9003}) {
    Pay({{kSaldoSalario, contract - 9000.0}, {kComissoes, 10}}, contract);
  }
  const Printout printout = Statement({"pCodigoFuncContr=9001-9003", "pOrdenarFuncionario=1", "pCopias=2"});

  // Álvaro sorts before Ana in spite of the accent, and the namesakes follow by contract, 9001
  // before 9002, each with its two copies together.
  EXPECT_THAT(printout.Lines(1, {"Step_1.CodigoFuncContr"}),
              ElementsAre("9003", "9003", "9001", "9001", "9002", "9002"));
  EXPECT_THAT(printout.Lines(11, {"C3"}), ElementsAre("13,00", "13,00", "11,00", "11,00", "12,00", "12,00"));
}

TEST_F(StatementRun, AnEventComesOnceHoweverManyUnionsHaveAnExceptionForIt) {
  // Event 212 now has an exception in two unions; a plain join on that table would print it twice.
  Sql("INSERT INTO SINDEXCECAOMEDIAEVENTO VALUES (90, 1, 212), (91, 1, 212)");
  Pay({{kMediaValorAviso, 100}});
  EXPECT_EQ(EventLines(Statement()).size(), 1);
}

TEST_F(StatementRun, ConvertsByTheQuotationOfTheChosenDay) {
  AddCurrency();
  PayOrdinary();
  // The day of the termination has a quotation of 2: 1.300 / 2 = 650 and 97,50 / 2 = 48,75. By the
  // day of payment it is 5, so the same amounts become 260 and 19,50.
  EXPECT_THAT(Totals(Statement({"pMoeda=90"})), ElementsAre("650,00|48,75|601,25"));
  EXPECT_EQ(EventLines(Statement({"pMoeda=90", "pDiaConversao=1"})).back(), "900|INSS|260,00|7,50%||19,50");

  // A day without quotation takes the latest one before it.
  Sql("DELETE FROM COTACAO WHERE DATACOTACAO = '2025-09-15'; INSERT INTO COTACAO VALUES (90, '2025-09-01', "
      "8)");
  // The deduction 97,50 / 8 = 12,1875 is rounded to 12,19, and the net is 162,50 - 12,19 = 150,31.
  EXPECT_THAT(Totals(Statement({"pMoeda=90"})), ElementsAre("162,50|12,19|150,31"));

  // A quotation of zero counts as none, as nothing can be divided by it. The update runs first
  // because after the deletion it would find no row.
  for (const char* change : {"UPDATE COTACAO SET VALORCOTACAO = 0", "DELETE FROM COTACAO"}) {
    Sql(change);
    const Printout printout = Statement({"pMoeda=90"});
    EXPECT_THAT(printout.messages,
                ElementsAre(MessageRecord{"Erro", ": Não existe cotação para 15/09/2025"}));
    EXPECT_THAT(printout.sections, IsEmpty()) << change;
  }
}

TEST_F(StatementRun, EachTerminationOfARunTakesTheQuotationOfItsOwnDay) {
  AddCurrency();
  AddWorker(9002, "Bruno Reis");
  // The second worker leaves on the day the first is paid, so the quotation of the 22nd serves one
  // contract by termination day and the other by payment day.
  Sql("UPDATE RESCISAO SET DATARESC = '2025-09-22', DATAPGTORESC = '2025-09-29' WHERE CODIGOFUNCCONTR = 9002;"
      "INSERT INTO COTACAO VALUES (90, '2025-09-29', 4)");
  for (const int contract : {kWorker, 9002}) Pay({{kSaldoSalario, 1000}, {kInss, 100}}, contract);
  const Texts both{"pCodigoFuncContr=9001-9002", "pMoeda=90"};

  // 2 on the 15th and 5 on the 22nd; paid on the 22nd and the 29th, at 5 and 4.
  EXPECT_THAT(Totals(Statement(both)), ElementsAre("500,00|50,00|450,00", "200,00|20,00|180,00"));
  Texts onPayment = both;
  onPayment.push_back("pDiaConversao=1");
  EXPECT_THAT(Totals(Statement(onPayment)), ElementsAre("200,00|20,00|180,00", "250,00|25,00|225,00"));
  // A summary shows the salary in the hours that head each of its employees.
  Texts summary = both;
  // This starts from the run by termination day, so the salary of 2.200 is divided by 2 for the
  // first worker and by 5 for the second.
  summary.push_back("pDetalharFaltas=1");
  EXPECT_THAT(Statement(summary, "TerminationSummaryReport").Lines(12, {"C1"}),
              ElementsAre("1.100,00", "440,00"));

  // A later termination without a quotation stops the run before anything is printed.
  Sql("UPDATE RESCISAO SET DATARESC = '2025-09-10' WHERE CODIGOFUNCCONTR = 9002");
  // The first worker's quotation is still there, so a run that looked up quotations while printing
  // would have shown that statement before the error.
  const Printout printout = Statement(both);
  EXPECT_THAT(printout.messages, ElementsAre(MessageRecord{"Erro", ": Não existe cotação para 10/09/2025"}));
  EXPECT_THAT(printout.sections, IsEmpty());
}

TEST_F(StatementRun, ReadsTheTablesThatTheParametersChoose) {
  Pay({{kSaldoSalario, 100}});
  // Each move follows a payment, so the order of these steps leaves 100 in the simulation tables,
  // 200 in the reintegration ones and 300 in the ordinary ones. With both parameters set, the
  // ordinary tables are read.
  MoveToSimulation();
  Pay({{kSaldoSalario, 200}});
  MoveToReintegration();
  Pay({{kSaldoSalario, 300}});

  const struct {
    Texts params;
    const char* net;
  } kCases[] = {{{"pSimulado=1"}, "100,00"},
                {{"pReintegracao=1"}, "200,00"},
                {{}, "300,00"},
                {{"pSimulado=1", "pReintegracao=1"}, "300,00"}};
  for (const auto& [params, net] : kCases) EXPECT_THAT(Statement(params).Lines(11, {"C3"}), ElementsAre(net));
}

TEST_F(StatementRun, AddsTheFgtsAndTheUnpaidReceiptsToASimulation) {
  Pay({{kSaldoSalario, 1000}, {kInss, 75}, {kFgts, 80, 8, 1000}, {kMultaFgts, 20, 40, 50}});
  // An ordinary termination shows no FGTS block even with informative events on; the simulation
  // below does not show it either until pTipoEvento=4 is given.
  EXPECT_THAT(Statement({"pTipoEvento=4"}).Of(31), IsEmpty());

  MoveToSimulation();
  SettlePeriod(2024, 30, {{kLiquido, 733.33}});
  Sql("UPDATE RECIBOFERIAS SET DATAPGTO = '2025-12-16' WHERE CODIGOFUNCCONTR = 9001");
  EXPECT_THAT(Statement({"pSimulado=1"}).Of(31), IsEmpty());

  const Printout printout = Statement({"pSimulado=1", "pSimulacao=1", "pTipoEvento=4"});
  EXPECT_EQ(printout.Of(1).at(0)["etqTitulo"], "Simulação de Rescisão em 15/12/2025");
  EXPECT_THAT(printout.Lines(32, {"FGTS4", "FGTS0", "FGTS1", "FGTS2"}),
              ElementsAre("950|1.000,00|8,00 %|80,00", "953|50,00|40,00 %|20,00"));
  EXPECT_THAT(printout.Lines(33, {"FGTS2"}), ElementsAre("100,00"));
  // The FGTS of 80 + 20 = 100 is added to the gross of 1.000 and to the net of 925. The receipt's
  // 733,33 enters neither sum and stands in a note of its own.
  EXPECT_THAT(printout.Lines(34, {"FGTS0", "FGTS1"}), ElementsAre("1.100,00|1.025,00"));
  EXPECT_THAT(printout.Lines(35, {"C0"}), ElementsAre(HasSubstr("Total Bruto: R$: 733,33")));

  const Printout summary = Statement({"pTipoEvento=4"}, "SimulatedTerminationSummaryReport");
  // This report reads the simulation without being given pSimulado, and it ends at the sums, with
  // no section 35 for the receipts.
  EXPECT_THAT(summary.Sequence(), ElementsAre(12, 31, 32, 32, 33, 34));

  // In a currency the receipts are counted in it, as the gross value beside them is, and the note names it.
  AddCurrency();
  const Printout converted = Statement({"pSimulado=1", "pTipoEvento=4", "pMoeda=90", "pDiaConversao=1"});
  EXPECT_THAT(converted.Lines(34, {"FGTS0", "FGTS1"}), ElementsAre("220,00|205,00"));
  EXPECT_THAT(converted.Lines(35, {"C0"}), ElementsAre(HasSubstr("Total Bruto: Ducado: 146,67")));
}

TEST_F(StatementRun, AZeroWorkloadGivesAZeroHourlyWage) {
  // The hourly wage is the salary over the monthly workload, 2.200 / 220 = 10,00 in the next test,
  // so a workload of zero must not reach the division.
  Sql("UPDATE ESCALA SET CARGAHORMENSAL = 0");
  Pay({{kSaldoSalario, 1100}});
  const Printout printout = Statement();

  EXPECT_THAT(printout.Lines(8, {"C1", "C2", "C3"}), ElementsAre("2.200,00|0,00|0:00 hs"));
}

TEST_F(StatementRun, AFurtherPageRepeatsTheHoursAndLeavesItsFirstLineWhole) {
  Pay(AddPrizes(80));
  const Printout printout = Statement();

  EXPECT_THAT(printout.Lines(12, {"C1", "C2", "C3"}), ElementsAre("2.200,00|10,00|220:00 hs"));
  EXPECT_THAT(printout.Lines(10, {"C1", "C2", "C3"}), ::testing::Each("1,00|5,00|"));
}

TEST_F(StatementRun, TheTotalsGoOverToAFurtherPageWithTheLastLine) {
  // The loop below counts up to the same 66: raising the bound there alone would take the iterator
  // past the end.
  const std::vector<StoredEvent> prizes = AddPrizes(66);
  struct Case {
    const char* name;
    Texts params;
    const char* field = "NULL";
  };
  const Case kCases[] = {
      {.name = "by classification"},
      {.name = "by form field, after the events of no field", .params = {"oStep_1=2"}},
      {.name = "by form field, after the last field", .params = {"oStep_1=2"}, .field = "30095"},
      {.name = "by class type, for whoever is no teacher", .params = {"pDetalharEventosProfessores=2"}},
      {.name = "by form field and class type, for whoever is no teacher",
       .params = {"oStep_1=2", "pDetalharEventosProfessores=2"},
       .field = "30095"},
  };
  for (const Case& situation : kCases) {
    Sql(Format("UPDATE EVENTO SET CODIGOEVENTOHOMOLOGNET = %s WHERE CODIGOEVENTO > 3000", {situation.field}));
    // One of these counts fills the first page up to just above the totals.
    for (int count = 36; count <= 66; ++count) {
      Sql("DELETE FROM RESCISAOEVENTO");
      Pay({prizes.begin(), prizes.begin() + count});
      const Printout printout = Statement(situation.params);

      // The last line, its subtotal and the totals must share a page. The heading must still be on
      // page 1, so the group may not be moved over as a whole to achieve that.
      const int lastLinePage = printout.Of(10).back().page;
      EXPECT_EQ(printout.Of(18).back().page, lastLinePage) << situation.name << ", " << count << " prizes";
      ASSERT_EQ(printout.Of(11).size(), 1U) << situation.name << ", " << count << " prizes";
      EXPECT_EQ(printout.Of(11).front().page, lastLinePage) << situation.name << ", " << count << " prizes";
      EXPECT_EQ(printout.Of(9).front().page, 1) << situation.name << ", " << count << " prizes";
    }
  }
}

/// The sections of each page that show something of the termination, past its headings and rules.
std::map<int, std::vector<const SectionRecord*>> ListedOfPages(const Printout& printout) {
  constexpr int kHeadings[] = {kPageHeaderSection, 12, 20, 21, 23};
  // The pointers lead into the given printout, which must outlive the map; passing a temporary
  // would leave them dangling.
  std::map<int, std::vector<const SectionRecord*>> pages;
  for (const SectionRecord& record : printout.sections) {
    // This makes an entry even when nothing is added to it: a page of headings alone must appear
    // with an empty list for the callers to find it.
    pages[record.page];
    if (std::ranges::find(kHeadings, record.section) == std::end(kHeadings))
      pages[record.page].push_back(&record);
  }
  return pages;
}

TEST_F(StatementRun, APensionsBeneficiariesGoOverWithTheirEventOrUnderItsNameMarkedContinued) {
  const std::vector<StoredEvent> prizes = AddPrizes(66);
  const auto addBeneficiaries = [&](int count) {
    // Clearing first makes the count exact. Each beneficiary is worth 1, so the pension event is
    // paid 3 for three of them and 70 for seventy.
    Sql("DELETE FROM PENSAOJUD; DELETE FROM CALCULOPENSAO");
    for (int beneficiary = 1; beneficiary <= count; ++beneficiary) {
      ExecutarSQLDireto(
          R"(INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO,
                                                  PERCVALOR, DATAINICIAL)
                           VALUES (1, 9001, :b, 'Dependente', 2, 1, '2024-01-01'))",
          {beneficiary});
      ExecutarSQLDireto(
          R"(INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOBENEF,
                                                      CODIGOESTRUT, VALORPENSAO)
                           VALUES (1, 9001, 1, :b, '97.02.01', 1))",
          {beneficiary});
    }
  };
  // A page never opens with a beneficiary's line, which names no event.
  const auto expectNoOrphans = [](const Printout& printout, const std::string& situation) {
    // An ASSERT in a lambda leaves only the lambda: it keeps front() from an empty list, but the
    // test itself goes on.
    for (const auto& [page, listed] : ListedOfPages(printout)) {
      ASSERT_FALSE(listed.empty()) << situation << ": page " << page << " holds only headings";
      if (listed.front()->section == 10) {
        EXPECT_NE((*listed.front())["C4"], "") << situation << ": page " << page;
      }
    }
  };

  addBeneficiaries(3);
  for (int count = 36; count <= 66; ++count) {
    Sql("DELETE FROM RESCISAOEVENTO");
    std::vector<StoredEvent> events(prizes.begin(), prizes.begin() + count);
    events.push_back({kPensao, 3});
    Pay(events);
    const Printout printout = Statement({"pPensaoJudicial=1"});
    expectNoOrphans(printout, std::to_string(count) + " prizes");
    // Three beneficiaries fit on any page: they stay with their event.
    for (const SectionRecord& line : printout.Of(10)) {
      if (line["C5"].ends_with("Dependente")) {
        EXPECT_EQ(line.page, printout.Of(10).back().page) << count;
      }
    }
  }

  // More than a page of them runs over, and the further page says whose they are.
  addBeneficiaries(70);
  Sql("DELETE FROM RESCISAOEVENTO");
  Pay({{kPensao, 70}});
  const Printout printout = Statement({"pPensaoJudicial=1"});
  expectNoOrphans(printout, "seventy beneficiaries");
  const auto pages = ListedOfPages(printout);
  ASSERT_EQ(pages.size(), 2u);
  // The map is ordered by page, so its last entry is the further page. The line that opens it
  // repeats the code and name but no amount, which would read as a second payment.
  const SectionRecord& continued = *pages.rbegin()->second.front();
  EXPECT_EQ(continued.section, 10);
  EXPECT_EQ(continued["C4"] + "|" + continued["C5"] + "|" + continued["C3"],
            "520|Pensão Alimentícia (continuação)|");
}

TEST_F(StatementRun, TheVacationPeriodsCloseWithTheirRuleAndLeaveNoPageOfHeadings) {
  // In both, the last period line ends near the foot of a page, where the rule still fits.
  const Texts kCases[] = {{"pCodigoCausa=2"}, {"pImprimirLayoutTRCT=1", "pAvisoPrevio=1", "pCodigoCausa=1"}};
  for (const Texts& params : kCases) {
    const Printout printout = PrintExample("TerminationSimulationReport", params);
    ASSERT_EQ(printout.Said(), "") << params.front();
    Printout statement;
    // The document also holds sections of other reports, whose numbers could be taken for those of
    // the termination, so they are left out before the pages are checked.
    for (const SectionRecord& record : printout.sections) {
      if (record.report.starts_with("Termination")) statement.sections.push_back(record);
    }
    for (const auto& [page, listed] : ListedOfPages(statement)) {
      EXPECT_FALSE(listed.empty()) << params.front() << ": page " << page << " holds only headings";
    }
    ASSERT_THAT(statement.Of(17), ::testing::Not(IsEmpty()));
    // The rule, section 23, has to close on the page of the last period line, section 17; the
    // check above keeps back() from an empty list.
    EXPECT_EQ(statement.Of(23).back().page, statement.Of(17).back().page) << params.front();
  }
}

TEST_F(StatementRun, AClassTypesAveragesTitleGoesOverWithTheBlockUnderIt) {
  // Contract 19's second class type is reached just above the foot of a page.
  const Printout printout =
      PrintExample("TerminationStatementReport",
                   {"pDetalharEventosProfessores=1", "pDemonstMed=1", "pCodigoFuncContr=19"});
  ASSERT_EQ(printout.Said(), "");
  int titles = 0;
  for (const auto& [page, listed] : ListedOfPages(printout)) {
    for (std::size_t index = 0; index < listed.size(); ++index) {
      if (listed[index]->section != 22 || !(*listed[index])["C0"].starts_with("Detalhamento Tipo Aula"))
        continue;
      ++titles;
      // Something listed must follow the title on the same page; a title in the last place would
      // be cut off from its block.
      EXPECT_LT(index + 1, listed.size()) << (*listed[index])["C0"] << " ends page " << page;
    }
  }
  // Without this count the loop would also pass on a printout that has no such titles.
  EXPECT_GT(titles, 2);
}

TEST_F(StatementRun, ASimulationsFgtsSumsStayWithTheirLastLine) {
  for (const char* order : {"oStep_1=0", "oStep_1=1", "oStep_1=2"}) {
    const Printout printout =
        PrintExample("TerminationStatementReport", {"pSimulado=1", "pTipoEvento=4", order});
    ASSERT_EQ(printout.Said(), "") << order;
    ASSERT_THAT(printout.Of(34), ::testing::Not(IsEmpty())) << order;

    // Sections come in print order, so this is the page of the latest FGTS line when a sum is met.
    // It starts at zero, which is no page, so a sum before any line fails.
    int linePage = 0;
    for (const SectionRecord& record : printout.sections) {
      if (record.section == 32) linePage = record.page;
      if (record.section == 33 || record.section == 34) {
        EXPECT_EQ(record.page, linePage) << order;
      }
    }
  }
}

TEST_F(StatementRun, TakesOnlyBatchesOfItsOwnKind) {
  // Batch 2 is of simulations and batch 1 of ordinary terminations. Asking for one with the other
  // kind is refused as wrong usage and does not pass for an empty result.
  EXPECT_EQ(Statement({"pLote=2"}).exit, host::ExitCode::WrongUsage);
  EXPECT_EQ(Statement({"pLote=1", "pSimulado=1"}).exit, host::ExitCode::WrongUsage);

  PayOrdinary();
  // The kind fits now, but no termination belongs to the batch yet, so nothing is printed until
  // the update below assigns one.
  EXPECT_THAT(Statement({"pLote=1"}).sections, IsEmpty());
  Sql("UPDATE RESCISAO SET CODIGOLOTE = 1");
  EXPECT_EQ(Totals(Statement({"pLote=1"})).size(), 1);
}

TEST_F(StatementRun, ABatchTakesThePlaceOfASummarysOtherFilters) {
  const auto module = OpenForm("SimulatedTerminationSummaryReport", {"pCodigoEmpresa=1", "pCopias=2"});
  TnpqPowerParam& form = module->GetParams();
  // This joins the value and whether the field is enabled, so " off" is an emptied, disabled field
  // and "2 on" one that kept its value.
  const auto state = [&](const char* name) {
    return form.GetValues(name) + (form.Param(name).Enabled() ? " on" : " off");
  };

  TypeParam(form, "pLote", "2");
  EXPECT_THAT((Texts{state("pCodigoEmpresa"), state("pCopias"), form.GetValues("pComLote"),
                     form.GetValues("pSimulado")}),
              ElementsAre(" off", "2 on", "1", "1"));
  // Removing the batch enables the company again but does not bring back its 1.
  TypeParam(form, "pLote", "");
  EXPECT_THAT((Texts{state("pCodigoEmpresa"), form.GetValues("pComLote")}), ElementsAre(" on", "0"));

  const Printout printout = Print("TerminationSummaryReport", {"pLote=1"});
  EXPECT_EQ(printout.Said(), "");
  EXPECT_GT(printout.pages, 0);
}

TEST_F(StatementRun, TheSamplesTerminationsAddUpInEveryOrder) {
  for (const char* source : {"pSimulado=0", "pSimulado=1", "pReintegracao=1"}) {
    const Printout byGroup = PrintExample("TerminationStatementReport", {source});
    ASSERT_EQ(byGroup.Said(), "") << source;
    // Two empty lists would compare equal below, so there must be totals to begin with.
    ASSERT_THAT(Totals(byGroup), ::testing::Not(IsEmpty())) << source;
    for (const char* order : {"oStep_1=1", "oStep_1=2"}) {
      const Printout other = PrintExample("TerminationStatementReport", {source, order});
      EXPECT_EQ(other.Said(), "") << source << order;
      EXPECT_EQ(Totals(other), Totals(byGroup)) << source << order;
    }
  }
}

TEST_F(StatementRun, ANetThatTheLinesCannotMakeIsNoticedInEveryOrderAndSummary) {
  PayOrdinary();
  // The lines make 1.300,00 less 97,50, but the stored net says 1.100,00.
  Sql("UPDATE RESCISAOEVENTO SET VALOREVENTO = 1100 WHERE CODIGOEVENTO = 5020");
  for (const char* report : {"TerminationStatementReport", "TerminationSummaryReport"}) {
    for (const char* order : {"oStep_1=0", "oStep_1=1", "oStep_1=2"}) {
      const Printout printout = Statement({order}, report);
      EXPECT_EQ(printout.exit, host::ExitCode::Notices) << report << " " << order;
      EXPECT_THAT(printout.Said(), HasSubstr("O valor líquido da rescisão não está igual"))
          << report << order;
    }
  }
}

TEST_F(StatementRun, AnEventThatTheOrderDoesNotListIsNamedByTheNetNotice) {
  PayOrdinary();
  // Commissions that the classifications keep off the listing still count in the stored totals.
  Sql("UPDATE EVENTO SET CLASSIFRESCISAO = 17 WHERE CODIGOEVENTO = 13");
  // Overtime is left alone in its group, 150 where it was 200 with the commissions, while the
  // totals keep the 1.300. The 50 between them is event 13, which the notice has to name.
  const Printout printout = Statement({"oStep_1=0"});
  EXPECT_THAT(printout.Lines(18, {"C2"}), ElementsAre("1.100,00", "150,00", ""));
  EXPECT_THAT(Totals(printout), ElementsAre("1.300,00|97,50|1.202,50"));
  EXPECT_THAT(printout.Said(), HasSubstr("O valor líquido da rescisão não está igual"));
  EXPECT_THAT(printout.Said(), HasSubstr("13 - Comissões"));
}

// At 5 a unit: 10,03 / 5 = 2,006 and 20,04 / 5 = 4,008. Alone each would print a cent over, 2,01 + 4,01,
// where 30,07 / 5 = 6,014 is 6,01: converted together, the one cent left over after cutting both to 2,00 and
// 4,00 goes to the larger remainder. 2,53 / 5 = 0,506 is 0,51, so the net is 5,50, though 27,54 / 5 alone is
// 5,51.
TEST_F(StatementRun, InAnotherCurrencyTheLinesMakeTheirSubtotalsTotalsAndNet) {
  Pay({{kSaldoSalario, 10.03}, {kComissoes, 20.04}, {kInss, 2.53}});
  Sql(R"(INSERT INTO MOEDA VALUES (90, 'Ducado');
         INSERT INTO COTACAO VALUES (90, '2025-09-15', 5))");
  // The orders may list the lines in different sequences, so they are compared unordered; the odd
  // cent must go to the commissions in each.
  for (const char* order : {"oStep_1=0", "oStep_1=1", "oStep_1=2"}) {
    const Printout printout = Statement({order, "pMoeda=90"});
    EXPECT_THAT(printout.Lines(10, {"C4", "C2", "C3"}),
                ::testing::UnorderedElementsAre("200|2,00|", "13|4,01|", "900||0,51"))
        << order;
    EXPECT_THAT(Totals(printout), ElementsAre("6,01|0,51|5,50")) << order;
    EXPECT_EQ(printout.Said(), "") << order;
  }
}

}  // namespace
}  // namespace folha::test
