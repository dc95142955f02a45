#include "plugins/pay_envelope/totals.h"
#include "tests/plugins/pay_envelope/envelope_fixture.h"

namespace folha::test {
namespace {

using namespace tipo_evento;

class EnvelopeFooter : public EnvelopeTest {
 protected:
  static Texts Bases(const Printout& printout) {
    return Shown(printout, Section::Bases, {"R0", "R1", "R2", "R3", "LABELBASEIRRF", "R4", "R5", "R7"});
  }
  static Texts Observations(const Printout& printout, Section section = Section::Totals) {
    return Shown(printout, section, {"R3", "R4", "R5", "R6"});
  }
  static void Quote(Date day, double quotation) {
    ExecutarSQLDireto("UPDATE COTACAO SET VALORCOTACAO = :a WHERE DATACOTACAO = :b", Values{quotation, day});
  }
};

// INSS is 7.5% of 1.518,00, 9% up to 2.793,88 and 12% of the rest; less the simplified deduction of
// 607,20, the pay is free of income tax.
TEST_F(EnvelopeFooter, PlainSalaryOfTheSample) {
  const Printout printout = PrintSeptember(Role::Plain);

  EXPECT_THAT(EventLines(printout), ElementsAre("1|Salário|220:00|3.000,00|", "900|INSS|12,00%||253,41"));
  EXPECT_THAT(Shown(printout, Section::Totals, {"R0", "R1", "R2"}), ElementsAre("3.000,00|253,41|2.746,59"));
  EXPECT_THAT(Bases(printout),
              ElementsAre("3.000,00|3.000,00|3.000,00|240,00|Base IRRF C/Ded Simp|2.392,80|0,00|00"));
}

TEST_F(EnvelopeFooter, CurrencyConvertsLinesTotalsAndTheSimplifiedDeduction) {
  Pay(1, {{1001, kProvento, 1000},
          {evento::kIrrf, 0, 0, "", 1000, 7.5},
          {evento::kDeducaoSimplificada, 0, 600},
          Total(evento::kTotalProventos, 1000),
          Total(evento::kTotalVantagens, 200),
          Total(evento::kTotalDescontos, 300),
          Total(evento::kLiquido, 900, 2)});
  Quote(Date(2025, 11, 5), 2);
  const Printout printout = PrintOctober({"pMoeda=1", "pDiaConver=2"});

  EXPECT_THAT(EventLines(printout), ElementsAre("1001|E1001||500,00|"));
  EXPECT_THAT(Shown(printout, Section::Totals, {"R0", "R1", "R2"}), ElementsAre("600,00|150,00|450,00"));
  EXPECT_THAT(Bases(printout), ElementsAre("1.500,00|0,00|0,00|0,00|Base IRRF C/Ded Simp|200,00|7,50|02"));
  EXPECT_THAT(Shown(printout, Section::Bases, {"Step_1.DescrMoeda"}), ElementsAre("Dólar"));
}

TEST_F(EnvelopeFooter, MissingOrZeroQuotationStopsTheRun) {
  Pay(1, Earnings(1));
  Quote(Date(2025, 10, 31), 0);
  Sql("INSERT INTO MOEDA VALUES (7, 'Peso')");

  for (const auto& [params, date] :
       {std::pair{Texts{"pMoeda=7"}, "01/10/2025"}, {Texts{"pMoeda=1", "pDiaConver=1"}, "31/10/2025"}}) {
    const Printout printout = PrintOctober(params);
    EXPECT_THAT(printout.sections, IsEmpty());
    EXPECT_THAT(printout.messages,
                ElementsAre(MessageRecord{"Mensagem", std::string("Não existe cotação para ") + date}));
  }
}

// The index of the commerce agreement, currency 10, is quoted on the first of each month only.
TEST_F(EnvelopeFooter, ADayWithoutQuotationTakesTheLatestBeforeIt) {
  Sql("UPDATE COTACAO SET VALORCOTACAO = 4 WHERE CODIGOMOEDA = 10 AND DATACOTACAO >= '2025-09-01'");
  for (const char* day : {"pDiaConver=0", "pDiaConver=1", "pDiaConver=2"}) {
    const Printout printout = PrintSeptember(Role::Plain, {"pMoeda=10", day});
    EXPECT_THAT(Shown(printout, Section::Totals, {"R0"}), ElementsAre("750,00")) << day;
  }
}

TEST_F(EnvelopeFooter, BasesAreThoseOfThePayrollsOwnKind) {
  Pay(1, {{evento::kInss, 0, 1, "", 3000},
          {evento::kInssFerias, 0, 1, "", 1000},
          {1001, kDesconto, 1, "98.02.02", 50},
          {evento::kInss13, 0, 1, "", 700},
          {evento::kIrrf, 0, 1, "", 2500, 7.5},
          {evento::kIrrfFerias, 0, 1, "", 900, 15},
          {evento::kIrrf13, 0, 1, "", 600},
          {evento::kFgts, 0, 1, "", 3000},
          {evento::kFgts13, 0, 1, "", 700}});
  EXPECT_THAT(Bases(PrintOctober()),
              ElementsAre("3.000,00|3.050,00|3.700,00|0,00|Bas Cálc IRRF|2.500,00|15,00|00"));

  SetCalculationType(tipo_calculo::k13Salario);
  EXPECT_THAT(Bases(PrintOctober()),
              ElementsAre("3.000,00|700,00|3.700,00|0,00|Bas Cálc IRRF|600,00|15,00|00"));

  SetCalculationType(tipo_calculo::kAdiantamento);
  EXPECT_THAT(Shown(PrintOctober(), Section::Bases, {"R0"}), ElementsAre("0,00"));
}

TEST_F(EnvelopeFooter, ProfitSharingLineIsTheLastButOneOfItsOwnEnvelope) {
  Pay(1, {{evento::kParticipacaoLucros, 0, 12000}, {evento::kIrrfLucros, 0, 400, "", 12000}});
  Pay(2, Earnings(1));
  const Printout printout = PrintOctober({"pMaxEvent=5", "pRelat=1"});

  EXPECT_THAT(printout.Sequence(),
              ElementsAre(8, 9, 10, 10, 12, 10, 12, 11, 13, 8, 9, 10, 12, 12, 12, 12, 11, 13));
  EXPECT_EQ(EventLines(printout).at(2), "|Base IRRF Lucro: 12.000,00   Alíquota: 15,00|||");

  const Printout full = PrintOctober({"pMaxEvent=2", "pRelat=1", "pCodigoFuncContr=1"});
  EXPECT_THAT(full.Sequence(), ElementsAre(8, 9, 10, 10, 11, 13, 8, 9, 10, 12, 11, 13))
      << "a sheet that its events fill hands the line on to another";
  EXPECT_THAT(EventLines(full).back(), HasSubstr("Base IRRF Lucro"));
}

TEST_F(EnvelopeFooter, ProfitSharingLineIsNeverDroppedWhateverTheSheetsLength) {
  for (const std::string rows : {"1", "2", "3", "15"}) {
    for (const std::string columns : {"0", "1"}) {
      const Printout printout = PrintExample(
          kReport, {"pCodigoPerCalculo=12202509", "pMaxEvent=" + rows, "pSepProvDesc=" + columns});
      int envelopes = 0;
      for (const SectionRecord& record : printout.Of(Section::Totals, kReport))
        envelopes += !IsBlank(record["R0"]);
      int lines = 0;
      for (const SectionRecord& record : printout.Of(Section::EventLine, kReport)) {
        lines += (record[columns == "1" ? "R1" : "R4"].starts_with("Base IRRF Lucro: "));
      }
      EXPECT_GT(envelopes, 0);
      EXPECT_EQ(lines, envelopes) << "sheets of " << rows << " lines, two columns " << columns;
    }
  }
}

TEST_F(EnvelopeFooter, ProfitSharingBaseIsShownInTheChosenCurrency) {
  Pay(1, {{evento::kParticipacaoLucros, 0, 12000}, {evento::kIrrfLucros, 0, 400, "", 12000}});
  Sql("UPDATE COTACAO SET VALORCOTACAO = 4");

  EXPECT_THAT(EventLines(PrintOctober({"pMoeda=1"})),
              ::testing::Contains("|Base IRRF Lucro: 3.000,00   Alíquota: 15,00|||"))
      << "the bracket is still the one of 12.000,00 in reais";
}

TEST_F(EnvelopeFooter, ObservationsBelongToOneEmployee) {
  Pay(1, Earnings(1));
  Pay(2, Earnings(1));
  Sql(R"(UPDATE FUNCCONTRATO SET MODOPGTO = 1;
         UPDATE FUNCCONTRATO SET MODOPGTO = 3, CODIGOBANCO = 1, NUMEROAGENCIA = '12', DIGITOAGENCIA = NULL,
                                 NUMEROCONTA = '345', DIGITOCONTA = '6' WHERE CODIGOFUNCCONTR = 1;
         UPDATE FUNCPESSOA SET DATANASC = NULL;
         UPDATE FUNCPESSOA SET DATANASC = '1990-11-07' WHERE CODIGOFUNCPESSOA = 1)");
  const std::string first =
      "Banco: 001 Banco do Brasil -  Agência: 12 Conta: 345-6|Parabéns ! Feliz Aniversário 07/11||";

  EXPECT_THAT(Observations(PrintOctober({"pMensagem=Olá"})), ElementsAre(first + "Olá", "|||Olá"));
  EXPECT_THAT(Observations(PrintOctober({"pSepararObs=1"}), Section::Observations),
              ElementsAre(first, "|||"));

  const Printout bare =
      PrintOctober({"pListarDadosBanc=0", "pExibirFelicitacao=0", "pMensagem=Olá", "pQual=1"});
  EXPECT_THAT(Observations(bare), ElementsAre("|||", "|||"));
  EXPECT_THAT(Shown(bare, Section::Bases, {"R6"}), ElementsAre("Olá", "Olá"));

  Sql("UPDATE PERIODOCALCULO SET COMPET = '2025-11-01' WHERE CODIGOPERCALCULO = 900");
  EXPECT_EQ(Observations(PrintOctober()).at(1), "|||") << "no birth date is no birthday in December";
}

TEST(LessonPay, KeepsTheSumOrTheLessonsOfTheExtremeRate) {
  using envelope::HourValue;
  const envelope::Events lessons{{.structure = estrut::kHorasAula, .reference = 60, .value = 40},
                                 {.structure = estrut::kDsrProfessor, .reference = 120, .value = 60},
                                 {.structure = estrut::kHorasAula, .reference = 60, .value = 50}};
  for (const auto& [rule, value] : {std::pair{HourValue::Average, 150},
                                    {HourValue::Lowest, 60},
                                    {HourValue::Highest, 50},
                                    {HourValue::None, 0}}) {
    EXPECT_EQ(envelope::CalcularTotais(lessons, {.hourValue = rule}).lessons.value, value);
  }
}

}  // namespace
}  // namespace folha::test
