/*
 * Checks the termination statement in the order of form fields (oStep_1=2) and, beside it, the
 * summary report. The tests pay a worker known amounts, print, and read the result back by section
 * number: group titles, event lines, subtotals and closing totals. EVENTO.CODIGOEVENTOHOMOLOGNET
 * ties an event to its field, so tests rewrite that column before printing to move an event
 * elsewhere or out of the form. Expected titles and totals follow from the paid amounts and must
 * be reworked with them.
 */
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
  // After the event come its amount and its reference. Hours are stored in minutes, so 880 prints
  // as 14:40, 630 as 10:30, 600 as 10:00 and 120 as 02:00.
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
  // The absences lessen the balance of salary, and the gross with it.
  EXPECT_EQ(EventLines(printout).front(), "500|Faltas||14:40|-100,00|");
  // Earnings are 1.100 + 20 + 150 + 40 + 1.100 + 30 + 900 + 2.420 = 5.760, less the 100 of
  // absences. Deductions are 90 + 80 + 66 = 236, without the absences, which would otherwise count
  // twice.
  EXPECT_THAT(Totals(printout), ElementsAre("5.660,00|236,00|5.424,00"));

  // Only a cell of several events has a subtotal; the line of any other is bold.
  EXPECT_THAT(printout.Lines(18, {"C2", "C3"}), ElementsAre("1.000,00|", "1.130,00|", "|66,00"));
  EXPECT_FALSE(printout.Of(10).at(1).styles.at("Etiqueta2").bold);
  EXPECT_TRUE(printout.Of(10).at(2).styles.at("Etiqueta2").bold);

  const Printout summary = Statement({"oStep_1=2"}, "TerminationSummaryReport");
  EXPECT_EQ(summary.Lines(30, {"C1"}).at(1), "55 Adional Noturno 10:30 horas ");
  EXPECT_THAT(EventLines(summary), ElementsAre("502|Vale-Transporte||||66,00"));
}

TEST_F(HomologNetOrder, OverdueVacationsComeFromTheReceiptsAndAComplementIsSplitLikeThem) {
  SettlePeriod(2023, 30, {{kFeriasVencidas, 200}});
  SettlePeriod(2024, 30, {{kFeriasVencidas, 400}});
  // The stored amount of 1 is far from the 600 of the two receipts, so lines of 200 and 400 can
  // come only from the receipts.
  Pay({{kFeriasVencidas, 1}});
  AddComplement(2);
  Pay({{kFeriasVencidas, 900}}, kWorker, 2);

  const Printout first = Statement({"oStep_1=2", "pComplementarCheck=1"});
  EXPECT_THAT(Groups(first), ElementsAre("66.1 Férias Vencidas - Per. Aquis. 01/01/2023 à 31/12/2023 12/12",
                                         "66.2 Férias Vencidas - Per. Aquis. 01/01/2024 à 31/12/2024 12/12"));
  EXPECT_THAT(first.Lines(10, {"C2"}), ElementsAre("200,00", "400,00"));

  const Printout second = Statement({"oStep_1=2", "pComplementarCheck=2", "pSepararEv64_66_67=1"});
  EXPECT_THAT(Groups(second).at(0), HasSubstr("Férias Vencidas - Férias Vencidas Per. Aquis. 01/01/2023"));
  // The 900 of the complement is shared in the receipts' proportion of 200 to 400, one third and
  // two thirds, which uses it up.
  EXPECT_THAT(second.Lines(10, {"C2"}), ElementsAre("300,00", "600,00", "0,00"));
}

TEST_F(HomologNetOrder, WordsDaysAndTwelfthsWhateverTheyAreCountedIn) {
  SettlePeriod(2024, 30, {{kFeriasVencidas, 2200}});
  Pay({{kSaldoSalario, 1100}, {kFaltas, 100, 880}});
  Sql("UPDATE CFGEMPRESAPYL SET FOLHAHORADIA = 2; UPDATE TIPOCONTRATO SET PROPORCCALCULOFERIASDIA = '1'");

  // 14:40 hours, at 7:20 a day.
  EXPECT_THAT(Groups(Statement({"oStep_1=2"})),
              ElementsAre(HasSubstr("líquido de 2/faltas"), HasSubstr("31/12/2024 12/12"), ::testing::_));

  // The event's reference is now counted in unit 4 and the stored reference is 3: it is printed as
  // 3 days, with no division by the hours of a day.
  Sql("UPDATE EVENTO SET REFEREVENTO = 4 WHERE CODIGOEVENTO = 500;"
      "UPDATE RESCISAOEVENTO SET REFEREVENTO = 3 WHERE CODIGOEVENTO = 500");
  EXPECT_THAT(Groups(Statement({"oStep_1=2"})).front(), HasSubstr("líquido de 3/faltas"));
}

TEST_F(HomologNetOrder, ACurrencyConvertsTheFieldsAsWellAsTheTotals) {
  AddCurrency();
  Pay({{kSaldoSalario, 1000}, {kInss, 75, 7.5, 1000}});
  const Printout printout = Statement({"oStep_1=2", "pMoeda=90"});

  // At a quotation of 2 the amounts and the calculation base are halved, 1.000 to 500 and 75 to
  // 37,50, while the rate of 7,50% is not money and stays.
  EXPECT_THAT(EventLines(printout),
              ElementsAre("200|Saldo de Salário|||500,00|", "900|INSS|500,00|7,50%||37,50"));
  EXPECT_THAT(Totals(printout), ElementsAre("500,00|37,50|462,50"));
  EXPECT_EQ(printout.Said(), "");
}

// Codes 1 to 3 have no field, a code above the last field has none either, and neither "other" field takes an
// event of the other side: each of those is listed apart, and counted.
TEST_F(HomologNetOrder, AnEventThatEntersNoFieldIsListedApartAndCounted) {
  // Event 13 gets a code below the fields and 3001 one above them. Event 17 is an earning sent to
  // 30115 and 502 a deduction sent to 30095, each the "other" field of the opposite side.
  Sql(R"(INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CLASSIFRESCISAO, CODIGOEVENTOHOMOLOGNET)
         VALUES (3001, 'Prêmio', 1, 2, 30200);
         UPDATE EVENTO SET CODIGOEVENTOHOMOLOGNET = 1 WHERE CODIGOEVENTO = 13;
         UPDATE EVENTO SET CODIGOEVENTOHOMOLOGNET = 30115 WHERE CODIGOEVENTO = 17;
         UPDATE EVENTO SET CODIGOEVENTOHOMOLOGNET = 30095 WHERE CODIGOEVENTO = 502)");
  Pay({{kSaldoSalario, 1000}, {kComissoes, 200}, {3001, 50}, {17, 30}, {kValeTransporte, 20}, {kInss, 75}});

  for (const char* report : {"TerminationStatementReport", "TerminationSummaryReport"}) {
    const Printout printout = Statement({"oStep_1=2"}, report);
    EXPECT_EQ(printout.Said(), "") << report;
    EXPECT_THAT(printout.Lines(10, {"C4", "C2", "C3"}),
                ::testing::IsSupersetOf({"13|200,00|", "17|30,00|", "3001|50,00|", "502||20,00"}))
        << report;
  }
  const Printout printout = Statement({"oStep_1=2"});
  EXPECT_EQ(Groups(printout).back(), "Eventos Não Listados na Rescisão");
  // The earnings are 200 + 50 + 30 = 280 and the deduction is the 20 of event 502; the salary of
  // 1.000 and the INSS of 75 complete the totals below.
  EXPECT_THAT(printout.Lines(18, {"C2", "C3"}), ElementsAre("280,00|20,00"));
  EXPECT_THAT(Totals(printout), ElementsAre("1.280,00|95,00|1.185,00"));
}

TEST_F(HomologNetOrder, WarnsOfANetValueThatIsNotEarningsLessDeductions) {
  // The lines make 1.000 - 75 = 925, a cent less than the net stored below, so a difference of one
  // cent must already be noticed.
  Pay({{kSaldoSalario, 1000}, {kInss, 75}});
  // The stored totals agree with each other, but not with the lines.
  Sql("UPDATE RESCISAOEVENTO SET VALOREVENTO = 925.01 WHERE CODIGOFUNCCONTR = 9001 AND CODIGOEVENTO = 5020;"
      "UPDATE RESCISAOEVENTO SET VALOREVENTO = 1000.01 WHERE CODIGOFUNCCONTR = 9001 AND CODIGOEVENTO = 5021");

  for (const char* report : {"TerminationStatementReport", "TerminationSummaryReport"}) {
    // Two copies are printed, yet one message is expected: the notice belongs to the termination,
    // not to each copy.
    const Printout printout = Statement({"oStep_1=2", "pCopias=2"}, report);
    ASSERT_EQ(printout.messages.size(), 1) << report;
    EXPECT_EQ(printout.messages[0].caption, "Problemas");
    EXPECT_THAT(printout.messages[0].text,
                HasSubstr("9001): ATENÇÃO: O valor líquido da rescisão não está igual"));
  }
}

}  // namespace
}  // namespace folha::test
