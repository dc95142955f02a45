#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using HomologNetOrder = StatementTest;

TEST_F(HomologNetOrder, WordsEachFieldAndEndsWithTheUnlistedEvents) {
  Sql(R"(UPDATE EVENTO SET CODIGOEVENTOHOMOLOGNET = 10002 WHERE CODIGOEVENTO = 500;
         UPDATE EVENTO SET CODIGOEVENTOHOMOLOGNET = NULL WHERE CODIGOEVENTO = 502;
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT)
         VALUES (1, 9001, '2024-12-01', '2025-03-14', 6))");
  Pay({{kSaldoSalario, 1100},
       {kFaltas, 100, 880},
       {kAdicionalNoturno, 20, 630},
       {kHorasExtras50, 150, 600},
       {kHorasExtras100, 40, 120},
       {k13Proporcional, 1100, 6},
       {kMediaHoras13, 30, 90},
       {kFeriasProporcionais, 900},
       {kAvisoIndenizado, 2420},
       {kInss, 90},
       {kInss13, 80},
       {kValeTransporte, 66}});
  const Printout printout = Statement({"oStep_1=2"});

  EXPECT_EQ(printout.Said(), "");
  EXPECT_THAT(Groups(printout),
              ElementsAre("50 Saldo de 14/dias Salário (líquido de 2/faltas acrescidas do DSR)",
                          "55 Adicional Noturno 10:30 horas ", "56.1 Horas-Extras 10:00 horas 50%",
                          "56.2 Horas-Extras 02:00 horas 100%",
                          // January and February were spent on maternity leave.
                          "63 13º Salário Proporcional 8/12 avos ", "65 Férias Proporcionais - 8/12 avos",
                          "69 Aviso-Prévio Indenizado - 33 dias", "112.1 Previdência Social",
                          "112.2 Previdência Social - S/13º Salário", "Eventos Não Listados na Rescisão"));
  EXPECT_EQ(EventLines(printout).front(), "500|Faltas||14:40||-100,00");
  EXPECT_THAT(Totals(printout), ElementsAre("5.760,00|336,00|5.424,00"));

  // Only a cell of several events has a subtotal; the line of any other is bold.
  EXPECT_THAT(printout.Lines(18, {"C2", "C3"}), ElementsAre("1.100,00|", "1.130,00|", "|66,00"));
  EXPECT_FALSE(printout.Of(10).at(1).styles.at("Etiqueta2").bold);
  EXPECT_TRUE(printout.Of(10).at(2).styles.at("Etiqueta2").bold);

  const Printout summary = Statement({"oStep_1=2"}, "TerminationSummaryReport");
  EXPECT_EQ(summary.Lines(30, {"C1"}).at(1), "55 Adional Noturno 10:30 horas ");
  EXPECT_THAT(EventLines(summary), ElementsAre("502|Vale-Transporte||||66,00"));
}

TEST_F(HomologNetOrder, OverdueVacationsComeFromTheReceiptsAndAComplementIsSplitLikeThem) {
  SettlePeriod(2023, 30, {{kFeriasVencidas, 200}});
  SettlePeriod(2024, 30, {{kFeriasVencidas, 400}});
  Pay({{kFeriasVencidas, 1}});
  AddComplement(2);
  Pay({{kFeriasVencidas, 900}}, kWorker, 2);

  const Printout first = Statement({"oStep_1=2", "pComplementarCheck=1"});
  EXPECT_THAT(Groups(first), ElementsAre("66.1 Férias Vencidas - Per. Aquis. 01/01/2023 à 31/12/2023 12/12",
                                         "66.2 Férias Vencidas - Per. Aquis. 01/01/2024 à 31/12/2024 12/12"));
  EXPECT_THAT(first.Lines(10, {"C2"}), ElementsAre("200,00", "400,00"));

  const Printout second = Statement({"oStep_1=2", "pComplementarCheck=2", "pSepararEv64_66_67=1"});
  EXPECT_THAT(Groups(second).at(0), HasSubstr("Férias Vencidas - Férias Vencidas Per. Aquis. 01/01/2023"));
  EXPECT_THAT(second.Lines(10, {"C2"}), ElementsAre("300,00", "600,00", "0,00"));
}

TEST_F(HomologNetOrder, WordsDaysAndTwelfthsWhateverTheyAreCountedIn) {
  SettlePeriod(2024, 30, {{kFeriasVencidas, 2200}});
  Pay({{kSaldoSalario, 1100}, {kFaltas, 100, 880}});
  Sql("UPDATE CFGEMPRESAPYL SET FOLHAHORADIA = 2; UPDATE TIPOCONTRATO SET PROPORCCALCULOFERIASDIA = '1'");

  // 14:40 hours, at 7:20 a day.
  EXPECT_THAT(Groups(Statement({"oStep_1=2"})),
              ElementsAre(HasSubstr("líquido de 2/faltas"), HasSubstr("31/12/2024 12/12"), ::testing::_));

  Sql("UPDATE EVENTO SET REFEREVENTO = 4 WHERE CODIGOEVENTO = 500;"
      "UPDATE RESCISAOEVENTO SET REFEREVENTO = 3 WHERE CODIGOEVENTO = 500");
  EXPECT_THAT(Groups(Statement({"oStep_1=2"})).front(), HasSubstr("líquido de 3/faltas"));
}

TEST_F(HomologNetOrder, ACurrencyLeavesTheFieldsAsStoredAndConvertsAllTheTotals) {
  AddCurrency();
  Pay({{kSaldoSalario, 1000}, {kInss, 75}});
  const Printout printout = Statement({"oStep_1=2", "pMoeda=90"});

  EXPECT_THAT(printout.Lines(10, {"C2", "C3"}), ElementsAre("1.000,00|", "|75,00"));
  EXPECT_THAT(Totals(printout), ElementsAre("500,00|37,50|462,50"));
}

TEST_F(HomologNetOrder, WarnsOfANetValueThatIsNotEarningsLessDeductions) {
  Pay({{kSaldoSalario, 1000}, {kInss, 75}});
  Sql("UPDATE RESCISAOEVENTO SET VALOREVENTO = 925.01 WHERE CODIGOFUNCCONTR = 9001 AND CODIGOEVENTO = 5020");

  for (const char* report : {"TerminationStatementReport", "TerminationSummaryReport"}) {
    const Printout printout = Statement({"oStep_1=2", "pCopias=2"}, report);
    ASSERT_EQ(printout.messages.size(), 1) << report;
    EXPECT_EQ(printout.messages[0].caption, "Problemas");
    EXPECT_THAT(printout.messages[0].text,
                HasSubstr("9001): ATENÇÃO: O valor líquido da rescisão não está igual"));
  }
}

}  // namespace
}  // namespace folha::test
