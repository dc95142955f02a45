#include "tests/plugins/pay_envelope/envelope_fixture.h"

namespace folha::test {
namespace {

using namespace tipo_evento;

class EnvelopeDetails : public EnvelopeTest {
 protected:
  static constexpr int kInsured = ContractOf(Role::HealthPlan);
  static constexpr int kPayer = ContractOf(Role::Alimony);
  static constexpr int kTeacher = ContractOf(Role::Teacher);

  EnvelopeDetails() {
    Sql("UPDATE FUNCPLANOSAUDE SET NOMEBENEF = 'B' || SEQ; UPDATE PENSAOJUD SET NOMEBENEF = 'B' || "
        "CODIGOBENEF;"
        "UPDATE OUTRAEMPRESA SET NOMEOUTEMP = 'O' || CODIGOOUTEMP");
  }

  /// From 22/10 to 21/11 without the 25th: thirty days, of which nine in October.
  static void TakeVacation(int contract) {
    InsertRows("RECIBOFERIAS",
               "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS",
               {{1, contract, Acquisition(), Start(), Date(2025, 11, 21), 30}});
    InsertRows("RECIBOFERIASDIASDESCON",
               "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA",
               {{1, contract, Acquisition(), Start(), Date(2025, 10, 25)}});
  }
  static Date Acquisition() { return {2024, 1, 1}; }
  static Date Start() { return {2025, 10, 22}; }

  static void Charge(int beneficiary, int expense, double value, double employerShare = 0) {
    InsertRows("CALCULOPLANOSAUDE",
               "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ, TIPODESPESA, VALOR, VALORBENFEMP",
               {{1, kInsured, Date(2025, 10, 1), beneficiary, expense, value, employerShare}});
  }

  static void ChargeOnVacation(int beneficiary, int expense, double value) {
    InsertRows(
        "CALCULOPLANOSAUDE",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, COMPET, SEQ, "
        "TIPODESPESA, VALOR",
        {{1, kInsured, Acquisition(), Start(), 1, Date(2025, 10, 1), beneficiary, expense, value}});
  }

  /// Ten hours at 42,00 and five at 48,00.
  static void Teach() {
    Pay(kTeacher, {{evento::kHorasAula, 0, 660, "", 0, 900}, {1001, kDesconto, 15}});
    InsertRows("CALCULOPROF",
               "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOPROFTIPOAULA, CODIGOEVENTO, "
               "REFEREVENTO, VALOREVENTO",
               {{1, kTeacher, 1, kPeriod, 1, evento::kHorasAula, 600, 420},
                {1, kTeacher, 2, kPeriod, 2, evento::kHorasAula, 300, 240}});
  }
};

TEST_F(EnvelopeDetails, HealthPlanIsListedByOperatorKindOrBeneficiary) {
  Pay(kInsured, {{1001, kDesconto, 100, "97.09.01", 0, 30}});
  for (const int beneficiary : {1, 2, 3, 4}) Charge(beneficiary, 1, 10 * beneficiary);
  Charge(1, 2, 999);

  const std::pair<std::string, Texts> cases[] = {
      {"1", {"1001|E1001|30,00||100,00"}},
      {"2", {"1001|E1001|||", "|1 - O11|30,00||60,00", "|2 - O12|30,00||40,00"}},
      {"3",
       {"1001|E1001|||", "|1 - Titular/O11|30,00||10,00", "|2 - Dependentes/O11|30,00||50,00",
        "|3 - Titular/O12|30,00||40,00"}},
      {"4",
       {"1001|E1001|||", "|O11|||", "|1 - B1|30,00||10,00", "|2 - B2|30,00||20,00", "|3 - B3|30,00||30,00",
        "|O12|||", "|4 - B4|30,00||40,00"}},
  };
  for (const auto& [detail, lines] : cases) {
    EXPECT_EQ(EventLines(PrintOctober({"pPlanoSaude=" + detail})), lines);
  }
}

TEST_F(EnvelopeDetails, EmployersShareOfThePlanStandsWithTheEarnings) {
  Pay(kInsured, {{1001, kProventoInformativo, 25, "97.09.07"}});
  Charge(1, 1, 10, 25);
  Charge(4, 1, 10, 0);

  EXPECT_THAT(EventLines(PrintOctober({"pPlanoSaude=2"})), ElementsAre("1001|E1001|||", "|1 - O11||25,00|"));
  EXPECT_THAT(Cells(PrintOctober({"pPlanoSaude=2", "pSepProvDesc=1", "pMaxEvent=2"})),
              ElementsAre("1001|E1001||", "|||", "|1 - O11||25,00", "|||"));
  EXPECT_EQ(EventLines(PrintOctober({"pPlanoSaude=2", "pNaoDetalharPlanoSaude=1"})).back(),
            "|1 - O11|||25,00");
}

TEST_F(EnvelopeDetails, EventThatIsNotBrokenDownKeepsItsAmount) {
  Teach();
  // A refund, an expense without rows, and one that the company does not let be apportioned.
  Pay(kInsured, {{1002, kDesconto, -10, "97.09.01"},
                 {1003, kDesconto, 20, "97.09.02"},
                 {1004, kDesconto, 30, "97.09.03"}});
  Charge(1, 1, 10);
  Charge(1, 3, 30);
  InsertRows("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, PERMITERATEIO", {{1, 1004, "0"}});
  const Printout printout = PrintOctober(
      {"pPlanoSaude=2", "pProfessor=1", "pSepProvDesc=1", "pMaxEvent=3", "pCodigoFuncContr=5,6"});

  const Texts cells = Cells(printout);
  EXPECT_THAT(
      Texts(cells.end() - 6, cells.end()),
      ElementsAre("|||", "1003|E1003||20,00", "|||", "1004|E1004||30,00", "|||", "1002|E1002||-10,00"));
  EXPECT_THAT(Contracts(printout), ElementsAre("5", "5", "6"))
      << "only a teacher's full sheet is followed by another";
}

TEST_F(EnvelopeDetails, ProRatedPlanLinesAddUpToEachEvent) {
  TakeVacation(kInsured);
  Pay(kInsured, {{1001, kDesconto, 59.99, "97.09.04"}, {1002, kDesconto, 30.01, "97.09.05"}});
  ChargeOnVacation(1, 1, 100);
  ChargeOnVacation(4, 1, 100);
  ChargeOnVacation(1, 2, 100);
  Charge(2, 1, 999);

  EXPECT_THAT(EventLines(PrintOctober({"pPlanoSaude=2"})),
              ElementsAre("1001|E1001|||", "|1 - O11|9 Dias||30,00", "|2 - O12|9 Dias||29,99",  //
                          "1002|E1002|||", "|1 - O11|9 Dias||30,01"));
}

TEST_F(EnvelopeDetails, AlimonyIsWholeUnlessAVacationSpreadsIt) {
  TakeVacation(kPayer);
  Pay(kPayer, {{1001, kDesconto, 800, "97.02.01"},
               {1002, kDesconto, 200, "97.02.02"},
               {1003, kDesconto, 30, "97.02.08"}});
  InsertRows(
      "CALCULOPENSAO",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOBENEF, CODIGOESTRUT, VALORPENSAO",
      {{1, kPayer, kPeriod, {}, {}, {}, 1, "97.02.01", 450},
       {1, kPayer, kPeriod, {}, {}, {}, 2, "97.02.01", 350},
       {1, kPayer, {}, Acquisition(), Start(), 1, 1, "97.02.02", 200},
       {1, kPayer, {}, Acquisition(), Start(), 1, 1, "97.02.08", 100}});

  EXPECT_THAT(EventLines(PrintOctober({"pPensaoJudicial=1"})),
              ElementsAre("1001|E1001|||", "|1001.1 - B1|15%||450,00", "|1001.2 - B2|Vlr fixo||350,00",  //
                          "1002|E1002|||", "|1002.1 - B1|15%||200,00",                                   //
                          "1003|E1003|||", "|1003.1 - B1|15%||30,00"));
}

TEST_F(EnvelopeDetails, InssMemoryFollowsTheEventExceptWhenApportioning) {
  Pay(1, {{evento::kInss, 0, 113.85, "", 1518, 7.5}});
  InsertRows("MEMORIACALCULO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, DESCFORMULA",
             {{1, 1, kPeriod, evento::kInss, 1, "|1.518,00| x |7,5%|"}});

  EXPECT_THAT(EventLines(PrintOctober({"pDetalharMemoriaCalcINSS=1"})),
              ElementsAre("900|INSS|||113,85", "|1 - 1.518,00 x 7,5%|||"));
  EXPECT_THAT(EventLines(PrintOctober({"pDetalharMemoriaCalcINSS=1", "pQuebraRateio=1"})),
              ElementsAre("900|INSS|7,50%||113,85"));
}

TEST_F(EnvelopeDetails, TeachersEventsAreListedUnderEachLessonType) {
  Teach();
  const Printout printout = PrintOctober({"pProfessor=2", "pDemonstrarRefProfessor=1"});

  EXPECT_THAT(EventLines(printout),
              ElementsAre("|Cursos Livres (Valor Hora : 42,00) - Indice Semanal + DSR : 5,25|||",
                          "2|Horas-Aula|10:00|420,00|",
                          "|Cursos Técnicos (Valor Hora : 48,00) - Indice Semanal + DSR : 5,25|||",
                          "2|Horas-Aula|5:00|240,00|", "||||", "1001|E1001|||15,00"));
  EXPECT_THAT(Shown(printout, Section::Bases, {"R0"}), ElementsAre("-- * --"));
}

TEST_F(EnvelopeDetails, EachLessonRowIsListedOnceUnderItsType) {
  Teach();
  // A second row for the first type, whose indexes also change in mid-month.
  InsertRows(
      "CALCULOPROF",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOPROFTIPOAULA, CODIGOEVENTO, VALOREVENTO",
      {{1, kTeacher, 3, kPeriod, 1, evento::kHorasAula, 42}});
  InsertRows("FUNCCONTRATOPROF",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, INDICESEMANAL",
             {{1, kTeacher, 1, Date(2025, 10, 15), 5}});

  EXPECT_THAT(Cells(PrintOctober({"pProfessor=2", "pSepProvDesc=1", "pMaxEvent=7"})),
              ElementsAre("|Cursos Livres (Valor Hora : 42,00)||", "|||",    //
                          "2|Horas-Aula|10:00|420,00", "|||",                //
                          "2|Horas-Aula||42,00", "|||",                      //
                          "|Cursos Técnicos (Valor Hora : 48,00)||", "|||",  //
                          "2|Horas-Aula|5:00|240,00", "|||",                 //
                          "|||", "|||",                                      //
                          "|||", "1001|E1001||15,00"));
}

TEST_F(EnvelopeDetails, TeachersBaseSalaryClosesTheRightColumn) {
  Teach();

  EXPECT_THAT(
      Shown(PrintOctober({"pProfessor=1", "pSepProvDesc=1", "pMaxEvent=5"}), Section::EventLine, {"R1"}),
      ElementsAre("Horas-Aula", "E1001", "", "", "", "Salário Base Professor", "",
                  "Valor Hora Cursos Livres: 42,00", "", "Valor Hora Cursos Técnicos: 48,00"));

  const Texts indexed = Cells(PrintOctober({"pProfessor=1", "pDemonstrarRefProfessor=1", "pSepProvDesc=1"}));
  EXPECT_THAT(
      Texts(indexed.end() - 4, indexed.end()),
      ElementsAre("|||", "|Valor Hora Cursos Técnicos: 48,00||", "|||", "|Indice Semanal + DSR : 5,25||"));
}

TEST_F(EnvelopeDetails, ThirteenthSalaryShowsTheChosenHourValue) {
  Teach();
  const auto salary = [this](const std::string& rule, const std::string& currency = "0") {
    const Printout printout = PrintOctober({"pProfessor=1", "pCalcMediaSal=" + rule, "pMoeda=" + currency});
    return Shown(printout, Section::Bases, {"R0"}).at(0);
  };
  EXPECT_EQ(salary("1"), "44,00") << "a month shows what its lessons paid: 660,00 for fifteen hours";

  SetCalculationType(tipo_calculo::k13Salario);
  EXPECT_EQ(salary("1"), "45,00");
  EXPECT_EQ(salary("2"), "42,00");
  EXPECT_EQ(salary("3"), "48,00");

  Sql("UPDATE COTACAO SET VALORCOTACAO = 4");
  EXPECT_EQ(salary("3", "1"), "12,00") << "converted like any salary";
}

TEST_F(EnvelopeDetails, InAnotherCurrencyTheDetailsAddUpToTheirEvent) {
  Pay(kInsured, {{1001, kDesconto, 130, "97.09.01"}});
  for (const auto& [beneficiary, value] : {std::pair{1, 100.0}, {2, 10.0}, {3, 10.0}, {4, 10.0}}) {
    Charge(beneficiary, 1, value);
  }
  Pay(kPayer, {{1002, kDesconto, 20, "97.02.01"}});
  InsertRows("CALCULOPENSAO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOBENEF, CODIGOESTRUT, VALORPENSAO",
             {{1, kPayer, kPeriod, 1, "97.02.01", 10}, {1, kPayer, kPeriod, 2, "97.02.01", 10}});
  Sql("UPDATE COTACAO SET VALORCOTACAO = 3");
  const Texts currency{"pMoeda=1", "pPlanoSaude=4", "pPensaoJudicial=1"};

  // 130,00 / 3 = 43,33: the shares are cut to 33,33 and three of 3,33, and the cent left over goes to the
  // largest remainder; all are a third of a cent, so the first takes it. 20,00 / 3 = 6,67 likewise.
  EXPECT_THAT(EventLines(PrintOctober(currency)),
              ElementsAre("1001|E1001|||", "|O11|||", "|1 - B1|||33,34", "|2 - B2|||3,33", "|3 - B3|||3,33",
                          "|O12|||", "|4 - B4|||3,33",  //
                          "1002|E1002|||", "|1002.1 - B1|15%||3,34", "|1002.2 - B2|Vlr fixo||3,33"));
}

TEST_F(EnvelopeDetails, InAnotherCurrencyTheLessonsAndTheirHourValuesAreConverted) {
  Teach();
  Sql("UPDATE COTACAO SET VALORCOTACAO = 4");

  EXPECT_THAT(EventLines(PrintOctober({"pProfessor=2", "pMoeda=1"})),
              ElementsAre("|Cursos Livres (Valor Hora : 10,50) -|||", "2|Horas-Aula|10:00|105,00|",
                          "|Cursos Técnicos (Valor Hora : 12,00) -|||", "2|Horas-Aula|5:00|60,00|", "||||",
                          "1001|E1001|||3,75"));
  EXPECT_THAT(Shown(PrintOctober({"pProfessor=1", "pMoeda=1"}), Section::EventLine, {"R4"}),
              ::testing::Contains("Valor Hora Cursos Técnicos: 12,00 -"));
}

TEST_F(EnvelopeDetails, TakerHeadsTheSheetAboveTheLessonType) {
  Teach();
  InsertRows("CALCULORATEIO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOOUTEMP, CODIGOEVENTO, REFEREVENTO, "
             "VALOREVENTO",
             {{1, kTeacher, kPeriod, 1, evento::kHorasAula, 900, 660}});
  const Texts taker{"pQuebraRateio=1", "pProfessor=2", "pCodigoFuncContr=" + std::to_string(kTeacher)};

  const Texts lines = EventLines(PrintOctober(taker));
  EXPECT_THAT(Texts(lines.begin(), lines.begin() + 3),
              ElementsAre("|Tomador: 1-O1|||", "|Cursos Livres (Valor Hora : 42,00) -|||",
                          "2|Horas-Aula|15:00|660,00|"));
  Texts twoColumns = taker;
  twoColumns.push_back("pSepProvDesc=1");
  const Texts cells = Cells(PrintOctober(twoColumns));
  EXPECT_THAT(
      Texts(cells.begin(), cells.begin() + 4),
      ElementsAre("|Tomador: 1-O1||", "|Tomador: 1-O1||", "|Cursos Livres (Valor Hora : 42,00)||", "|||"));
}

}  // namespace
}  // namespace folha::test
