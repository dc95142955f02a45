/*
 * Checks the lines that break an amount of the termination statement down: a pension by
 * beneficiary, a health plan by operator or person, the INSS by band and agreement differences by
 * month. Tests pay a termination with Pay, insert the rows behind the amounts with SQL, and
 * compare the printed text. Some of those rows belong to a second complement and must stay out of
 * the first one's statement. Conversion to a currency is checked for the INSS bands and the
 * differences, and totals are compared where a breakdown could count an amount twice.
 */
#include "tests/plugins/termination_statement/statement_fixture.h"

namespace folha::test {
namespace {

using namespace evento;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using StatementDetails = StatementTest;

// The beneficiaries' lines replace the amount of event 520, so the column still holds 500 only
// once. They are numbered 1 and 2 by their place in the list, not by their codes 4 and 7. TIPOPGTO
// 1 shows the percentage and 2 a fixed value.
TEST_F(StatementDetails, APensionsBeneficiariesTakeThePlaceOfItsAmount) {
  Pay({{kPensao, 500, 0, 1000}, {kPensao13, 40, 0, 100}});
  Sql(R"(INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, PERCVALOR,
                                DATAINICIAL)
         VALUES (1, 9001, 4, 'Bia', 1, 30, '2024-01-01'), (1, 9001, 7, 'Caio', 2, 200, '2024-01-01');
         INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOBENEF, CODIGOESTRUT,
                                    VALORPENSAO)
         VALUES (1, 9001, 1, 4, '97.02.01', 300), (1, 9001, 1, 7, '97.02.01', 200),
                (1, 9001, 2, 7, '97.02.01', 9))");
  // The second complement has a row of 9 for one of the same beneficiaries. The list has to keep
  // to the first one's 300 + 200 = 500.
  AddComplement(2);

  EXPECT_EQ(EventLines(Statement()).front(), "520|Pensão Alimentícia|1.000,00|||500,00");
  // Nobody is on record behind the second event, so it keeps its amount.
  EXPECT_THAT(EventLines(Statement({"pPensaoJudicial=1"})),
              ElementsAre("520|Pensão Alimentícia|1.000,00|||", "|1 - Bia||30,00%||300,00",
                          "|2 - Caio||Vlr fixo||200,00", "522|Pensão Alimentícia sobre 13º|100,00|||40,00"));
}

TEST_F(StatementDetails, AHealthPlanIsListedByOperatorHolderOrBeneficiary) {
  // The 180 are 100 + 10 + 40 + 30. The 7 of TIPODESPESA 2 are not part of them and show in none
  // of the listings.
  Pay({{kPlanoSaude, 180, 30}});
  Sql(R"(INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (91, 'Vida'), (92, 'Dente');
         INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOOUTEMP, TIPOBENEFICIARIO, NOMEBENEF)
         VALUES (1, 9001, 1, 91, 1, 'Ana'), (1, 9001, 2, 92, 1, 'Ana'), (1, 9001, 3, 91, 2, 'Bia'),
                (1, 9001, 4, 91, 2, 'Caio');
         INSERT INTO CALCULOPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, COMPET, SEQ, TIPODESPESA, VALOR)
         VALUES (1, 9001, 1, '2025-09-01', 1, 1, 100), (1, 9001, 1, '2025-09-01', 2, 1, 10),
                (1, 9001, 1, '2025-09-01', 3, 1, 40), (1, 9001, 1, '2025-09-01', 4, 1, 30),
                (1, 9001, 1, '2025-09-01', 4, 2, 7))");
  // With choice 1 the event keeps its amount; with the others the amount leaves the event's line
  // and is spread over the lines below. Vida's 170 are 100 + 40 + 30, which choice 3 parts into
  // 100 for the holder and 70 for the dependents.
  const auto listed = [&](const std::string& choice) {
    return Statement({"pPlanoSaude=" + choice}).Lines(10, {"C5", "C3"});
  };

  EXPECT_THAT(listed("1"), ElementsAre("Plano de Saúde|180,00"));
  EXPECT_THAT(listed("2"), ElementsAre("Plano de Saúde|", "Vida|170,00", "Dente|10,00"));
  EXPECT_THAT(listed("3"), ElementsAre("Plano de Saúde|", "Titular / Vida|100,00", "Dependentes / Vida|70,00",
                                       "Titular / Dente|10,00"));
  EXPECT_THAT(listed("4"), ElementsAre("Plano de Saúde|", "Vida|", "   1 Ana|100,00", "   3 Bia|40,00",
                                       "   4 Caio|30,00", "Dente|", "   2 Ana|10,00"));

  // An employer's share lists this termination's rows of its kind, and nobody else's.
  Sql("UPDATE EVENTO SET CODIGOESTRUT = '97.09.08' WHERE CODIGOEVENTO = 530;"
      "UPDATE CALCULOPLANOSAUDE SET VALORBENFEMP = 21");
  // The update has no WHERE, so every row of the table now holds 21. Only one 21,00 may appear:
  // the four rows of TIPODESPESA 1 would have put 63,00 under Vida and 21,00 under Dente.
  EXPECT_THAT(EventLines(Statement({"pPlanoSaude=2"})),
              ElementsAre("530|Plano de Saúde||||", "|Vida||30,00 Dias||21,00"));
}

TEST_F(StatementDetails, TheInssBandsFollowTheirEventInLargerType) {
  Pay({{kInss, 120}, {kIrrf, 10}});
  AddComplement(2);
  // SEQ 8 is inserted before SEQ 5, so the expected order has to come from SEQ, and the lines are
  // numbered anew from 1. The bars around 100 are not printed, and the complement's row must not
  // show up.
  Sql(R"(INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, DESCFORMULA)
         VALUES (1, 9001, 1, 900, 8, '|100| x 9%'), (1, 9001, 1, 900, 5, '1.480 x 7,5%'),
                (1, 9001, 2, 900, 1, 'of the complement'))");
  const Printout printout = Statement({"pDetalharMemoriaCalcINSS=1"});

  ASSERT_THAT(printout.Lines(10, {"C5"}), ElementsAre("INSS", "1 - 1.480 x 7,5%", "2 - 100 x 9%", "IRRF"));
  std::vector<double> sizes;
  for (const SectionRecord& line : printout.Of(10)) sizes.push_back(line.styles.at("Etiqueta1").size);
  // The bands print in size 10, while the events before and after them stay at 8.
  EXPECT_THAT(sizes, ElementsAre(8, 10, 10, 8));
}

TEST_F(StatementDetails, InACurrencyTheInssBandsAreWorkedOutInItToo) {
  AddCurrency();
  // Each amount in a formula is divided by 5 and rounded by itself: 1.275,88 becomes 255,176 and
  // prints as 255,18. A number before a percent sign is a rate and is left alone, even with a
  // space between them as in '12,00 %'.
  Pay({{kInss, 276.68}});
  Sql(R"(INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, DESCFORMULA)
         VALUES (1, 9001, 1, 900, 1, '1.518,00 x 7,50% = 113,85'), (1, 9001, 1, 900, 2, '1.275,88 x 9,00% = 114,83'),
                (1, 9001, 1, 900, 3, '400,00 x 12,00 % = 48,00'))");
  // At 5 on the day of payment. The rates stay as they are.
  const Printout printout = Statement({"pDetalharMemoriaCalcINSS=1", "pMoeda=90", "pDiaConversao=1"});

  EXPECT_THAT(printout.Lines(10, {"C5", "C3"}),
              ElementsAre("INSS|55,34", "1 - 303,60 x 7,50% = 22,77|", "2 - 255,18 x 9,00% = 22,97|",
                          "3 - 80,00 x 12,00 % = 9,60|"));
}

TEST_F(StatementDetails, AgreementDifferencesAreListedByMonthAndEnterTheOtherFields) {
  Pay({{kSaldoSalario, 1000}});
  // Periods 91 and 92 hang on period 90 through CODIGOPERCALCULOAGRUPADOR. August is inserted
  // before July, so the order by month cannot come from the order of insertion.
  Sql(R"(INSERT INTO SINDDISSIDIO VALUES (90, 90, 4);
         UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = 90 WHERE CODIGOFUNCCONTR = 9001;
         INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA,
                                     DATAFINALFOLHA, DATAPGTO, CODIGOPERCALCULOAGRUPADOR)
         VALUES (1, 90, 9, '2025-09-01', '2025-09-01', '2025-09-30', '2025-09-30', NULL),
                (1, 91, 5, '2025-08-01', '2025-08-01', '2025-08-31', '2025-09-30', 90),
                (1, 92, 5, '2025-07-01', '2025-07-01', '2025-07-31', '2025-09-30', 90);
         INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP,
                                                 CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO)
         VALUES (1, 9001, 90, 91, 1, 60), (1, 9001, 90, 92, 1, 50), (1, 9001, 90, 91, 910, 4),
                (1, 9001, 90, 92, 910, 3))");
  const Printout printout = Statement({"oStep_1=2"});

  EXPECT_THAT(printout.Lines(22, {"C0"}), ElementsAre("Detalhamento -  Diferença Dissídio"));
  // The salary gets a line for each month, while the IRRF of both, 4 + 3, is a single line without
  // a month.
  EXPECT_THAT(
      printout.Lines(32, {"C0", "C1", "C2", "C3"}),
      ElementsAre("07/2025|1 - Salário|50,00|-", "08/2025|1 - Salário|60,00|-", "|910 - IRRF|-|7,00"));
  EXPECT_THAT(Groups(printout), ElementsAre(::testing::_, "95 Diferença Dissídio", "115 Diferença Dissídio"));
  // The termination does not pay them, so its net value is not what the page adds up to.
  EXPECT_THAT(Totals(printout), ElementsAre("1.110,00|7,00|1.000,00"));
  // The fields add up to 1.110,00 - 7,00 = 1.103,00, but the termination's net value is 1.000,00,
  // and that gap raises the message.
  EXPECT_THAT(printout.Said(), HasSubstr("O valor líquido da rescisão não está igual"));

  // A complement that pays the differences under events of no field shows them once, in the fields.
  Sql("DELETE FROM RESCISAOEVENTO");
  // Now the termination itself pays the 110 and deducts the 7, so its net value is 1.103,00 and
  // the message has to go. The amounts appear under codes 1 and 910 in place of 260 and 560, and
  // must not be added to the recorded differences.
  Pay({{kSaldoSalario, 1000}, {260, 110}, {560, 7}});
  const Printout complement = Statement({"oStep_1=2"});
  EXPECT_THAT(Groups(complement),
              ElementsAre(::testing::_, "95 Diferença Dissídio", "115 Diferença Dissídio"));
  EXPECT_THAT(complement.Lines(10, {"C4", "C2", "C3"}),
              ElementsAre("200|1.000,00|", "1|110,00|", "910||7,00"));
  EXPECT_THAT(Totals(complement), ElementsAre("1.110,00|7,00|1.103,00"));
  EXPECT_EQ(complement.Said(), "");

  // In a currency, the differences are converted wherever they are shown.
  AddCurrency();
  // At 2 to the unit the months' 25,00 and 30,00 still add up to the field's 55,00, and 555,00 -
  // 3,50 gives the net 551,50.
  const Printout converted = Statement({"oStep_1=2", "pMoeda=90"});
  EXPECT_THAT(converted.Lines(10, {"C4", "C2", "C3"}), ElementsAre("200|500,00|", "1|55,00|", "910||3,50"));
  EXPECT_THAT(converted.Lines(32, {"C1", "C2", "C3"}),
              ElementsAre("1 - Salário|25,00|-", "1 - Salário|30,00|-", "910 - IRRF|-|3,50"));
  EXPECT_THAT(Totals(converted), ElementsAre("555,00|3,50|551,50"));
  EXPECT_EQ(converted.Said(), "");

  // One that books the IRRF of the differences under the IRRF, which has a field of its own, shows it there
  // and not again among the differences: 1.110,00 less 7,00, in every order.
  Sql("DELETE FROM RESCISAOEVENTO");
  Pay({{kSaldoSalario, 1000}, {260, 110}, {kIrrf, 7}});
  for (const char* order : {"oStep_1=0", "oStep_1=1", "oStep_1=2"}) {
    const Printout own = Statement({order});
    // Showing the 7,00 both as IRRF and as a difference would deduct 14,00 and leave 1.096,00,
    // which no longer matches the net value.
    EXPECT_THAT(Totals(own), ElementsAre("1.110,00|7,00|1.103,00")) << order;
    EXPECT_THAT(own.Lines(10, {"C3"}), ::testing::Contains("7,00").Times(1)) << order;
    EXPECT_EQ(own.Said(), "") << order;
  }
}

}  // namespace
}  // namespace folha::test
