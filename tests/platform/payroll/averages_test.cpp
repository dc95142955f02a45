/*
 * Checks what an average of variable pay is worth per month, and how the averages paid in a
 * termination are explained. The first group stores payrolls and asks VariablePay for a figure as
 * of a date; the second adds termination rows and runs TpylOConsultaMedia on a request. Both read
 * the database, so payrolls, wages, exceptions and indices must be stored before the question is
 * put. Expected values are mostly written as sums, which show the months and the divisor.
 */
#include "platform/payroll/averages/averages_query.h"
#include "platform/payroll/averages/variable_pay.h"
#include "tests/support/variable_pay_fixture.h"

namespace folha {
namespace {

using namespace evento;
using ::testing::ElementsAre;

const Date kJanuary2024(2024, 1, 1);
const Date kJanuary2025(2025, 1, 1);

class Averaging : public test::VariablePayTest {
 protected:
  // Contract 1 is the one Hire gives when no other is named, so each test's first employee is the
  // one read here.
  static VariablePay On(Date date) { return VariablePay({kCompany, 1, date}); }
};

TEST_F(Averaging, EachEventLooksAtItsOwnMonths) {
  const Employee ana = Hire({});
  PayMonths(ana, kJanuary2024, 12, {kHorasExtras50, 10});
  PayMonths(ana, kJanuary2025, 4, {kHorasExtras50, 40});
  PayMonths(ana, kJanuary2024, 12, {kComissoes, 100});
  PayMonths(ana, kJanuary2025, 4, {kComissoes, 500});

  const VariablePay pay = On({2025, 4, 10});
  EXPECT_EQ(pay.MonthlyWorth(kMediaHorasFerias, kJanuary2024), 10 * 15.0) << "the acquisition period";
  // April 2024 to March 2025: nine months at 100 and three at 500 make 2400, or 200 a month. April
  // 2025 has a payroll too, but is the running month and stays out.
  EXPECT_EQ(pay.MonthlyWorth(kMediaValorFerias, kJanuary2024), (9 * 100 + 3 * 500) / 12.0)
      << "the last twelve";
  EXPECT_EQ(pay.MonthlyWorth(kMediaHorasAviso), (9 * 10 + 3 * 40) / 12.0 * 15) << "the last twelve";
  // January to March 2025 at 40 hours each. The hour is worth 15: a wage of 10 with its 50 percent
  // premium.
  EXPECT_EQ(pay.MonthlyWorth(kMediaHoras13), 40 * 15.0) << "this year's, without the running month";
}

TEST_F(Averaging, HoursKeepTheirPremiumAndTakeTheWageNowInForce) {
  const Employee ana = Hire({});
  PayMonths(ana, kJanuary2024, 12, {kHorasExtras100, 3});
  PayMonths(ana, kJanuary2024, 12, {kAdicionalNoturno, 25});
  // Two wages start on the same day, and the higher SEQ holds: 4400 gives the hour of 20,00. The
  // 9000 begins after the date asked for and must not be seen. The worth is then 3 x 2 x 20 + 25 x
  // 0.2 x 20 = 220.
  Sql(R"(INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, VALORSAL)
         VALUES (90, 1, '2025-01-01', 1, 3000), (90, 1, '2025-01-01', 2, 4400), (90, 1, '2025-02-01', 1, 9000))");

  // Three hours at 200 percent and twenty-five at 20 percent, of 20,00.
  EXPECT_EQ(On({2025, 1, 6}).MonthlyWorth(kMediaHorasAviso), 220);
  EXPECT_EQ(On({2025, 1, 6}).Options(kMediaHorasAviso).at(0).hourValue, 21);
}

TEST_F(Averaging, OnlyMonthsOfWorkMakeTheDivisor) {
  const Employee ana = Hire({.admission = {2024, 6, 20}});
  PayMonths(ana, {2024, 6, 1}, 3, {kComissoes, 600});
  PayMonths(ana, {2024, 10, 1}, 3, {kComissoes, 0});

  // June has eleven days of contract and September no payroll; three more months were worked for no
  // commission.
  const TnMediaCalculo average = On(kJanuary2025).Options(kMediaValorAviso).at(0);
  EXPECT_EQ(average.months.size(), 7);
  // July, August, October, November and December. A payroll with a commission of zero still counts
  // as a month worked, while June's 600 is left out of the sum together with June.
  EXPECT_EQ(average.divisor, 5);
  EXPECT_EQ(average.monthsWithPay, 2);
  EXPECT_EQ(average.monthlyWorth, 1200 / 5.0);
}

TEST_F(Averaging, AUnionsExceptionIsUsedWhereItPaysMore) {
  const Employee ana = Hire({});
  PayMonths(ana, kJanuary2024, 6, {kComissoes, 100});
  PayMonths(ana, {2024, 7, 1}, 6, {kComissoes, 300});
  AddException(6, kMediaValorAviso);
  AddException(12);

  const Averages options = On(kJanuary2025).Options(kMediaValorAviso);
  // Twelve months give (6 x 100 + 6 x 300) / 12 = 200, and the exception's last six give 300. The
  // second exception asks for twelve months again and so adds no option.
  ASSERT_EQ(options.size(), 2) << "the usual twelve months are offered once";
  EXPECT_FALSE(options[0].used);
  EXPECT_EQ(On(kJanuary2025).MonthlyWorth(kMediaValorAviso), 300);
  EXPECT_EQ(On(kJanuary2025).MonthlyWorth(kMediaValorFerias), 200) << "the exception does not list it";
}

TEST_F(Averaging, ASelectionReadAheadGivesEachContractItsOwnMonthsBeforeThePayment) {
  const Employee ana = Hire({});
  const Employee bia = Hire({.contract = 2, .name = "Bia"});
  PayMonths(ana, kJanuary2024, 12, {kComissoes, 100});
  PayMonths(ana, kJanuary2025, 3, {kComissoes, 5000});
  PayMonths(bia, kJanuary2024, 15, {kComissoes, 300});
  constexpr int kNeverHired = 3;

  // Shared by the readers of several contracts and handed over by pointer, so it has to outlive
  // them. The selection is announced before the first reading.
  AverageReadings shared;
  shared.selection.Expect(kCompany, {ana.contract, bia.contract, kNeverHired});
  const auto worth = [&](int contract) {
    return VariablePay({kCompany, contract, kJanuary2025}, {}, &shared).MonthlyWorth(kMediaValorAviso);
  };
  // Had January to March 2025 been included, the result would be (9 x 100 + 3 x 5000) / 12 = 1325.
  EXPECT_EQ(worth(ana.contract), 100) << "the payrolls from January on are not averaged yet";
  EXPECT_EQ(worth(bia.contract), 300);
  // A contract without any rows gives zero and no error, even when it was announced in the
  // selection.
  EXPECT_EQ(worth(kNeverHired), 0);
}

// An employee with ten overtime hours a month in 2024, twenty in January and February 2025, and a
// steady commission of 100. The request describes a termination on 20/03/2025 paid on 28/03/2025;
// it stays changeable so that a test can turn it into a simulation. The termination's events are
// left to each test.
class TerminationAverages : public Averaging {
 protected:
  TerminationAverages() {
    const Employee ana = Hire({});
    PayMonths(ana, kJanuary2024, 12, {kHorasExtras50, 10});
    PayMonths(ana, kJanuary2025, 2, {kHorasExtras50, 20});
    PayMonths(ana, kJanuary2024, 14, {kComissoes, 100});
  }

  AveragesRequest request{.type = tipo_calculo::kRescisao,
                          .start = {2025, 3, 1},
                          .end = {2025, 3, 20},
                          .payment = {2025, 3, 28},
                          .company = kCompany,
                          .contract = 1,
                          .complement = 1};
};

TEST_F(TerminationAverages, ExplainOnlyTheEventsPaidAndEndWithTheTerminationsOwnDays) {
  Sql(R"(INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO)
         VALUES (90, 1, 10, 480, 120), (90, 1, 221, 0, 75), (90, 1, 231, 0, 150);
         INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, TIPORECIBO)
         VALUES (90, 1, '2024-01-06', '2025-03-20', '2025-04-18', 3);
         INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, CODIGOEVENTO)
         VALUES (90, 1, '2024-01-06', '2025-03-20', 231))");

  // Three events were paid but two come back: event 10 is overtime itself and not an average.
  const AveragesByEvent result = TpylOConsultaMedia().Executar(request);
  ASSERT_EQ(result.size(), 2);

  const TnMediaCalculo& thirteenth = result.at(kMediaHoras13).at(0);
  // January and February have 20 hours each, which the premium turns into 40 x 1.5 = 60. The share
  // is the 75 paid over the 300 of a full month.
  EXPECT_THAT(thirteenth.notes, ElementsAre("Horas Extras 50%: 60:00 h / 2 x 10,00 = 300,00 ao mês",
                                            "O valor pago é 25,00% de 300,00"));
  const TnMediaCompetencia& ownDays = thirteenth.months.back();
  // The termination's own days come last, without a competence, and do not enter the average.
  // Their 480 minutes are 8 hours, shown with the premium as 12:00.
  EXPECT_TRUE(ownDays.competence.IsZero() && !ownDays.used);
  EXPECT_EQ(ownDays.CorrectedText({}), "12:00");

  const TnMediaCalculo& overdue = result.at(kMediaHorasFeriasVencidas).at(0);
  // The start comes from the stored vacation receipt, not from the request. The period runs to
  // 05/01/2025, yet the last month listed is December.
  EXPECT_EQ(overdue.acquisitionStart, Date(2024, 1, 6));
  EXPECT_EQ(overdue.months.back().competence, Date(2024, 12, 1));
}

TEST_F(TerminationAverages, TellNoShareOfAnAverageWorthNothing) {
  Sql(R"(UPDATE ESCALA SET CARGAHORMENSAL = 0 WHERE CODIGOESCALA = 90;
         INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO)
         VALUES (90, 1, 221, 75))");

  const AveragesByEvent result = TpylOConsultaMedia().Executar(request);
  const TnMediaCalculo& thirteenth = result.at(kMediaHoras13).at(0);
  EXPECT_EQ(thirteenth.monthlyWorth, 0) << "an hour of no workload is worth nothing";
  // ElementsAre with one matcher also proves that the second note is absent: a percentage of zero
  // cannot be worked out.
  EXPECT_THAT(thirteenth.notes, ElementsAre(::testing::StartsWith("Horas Extras 50%: 60:00 h / 2 x 0,00")));
}

TEST_F(TerminationAverages, OfASimulationComeFromItsOwnTablesOrElseTheRealOnes) {
  request.simulated = true;
  const auto paid = [&] {
    return TpylOConsultaMedia().Executar(request).at(kMediaValorAviso).at(0).eventValue;
  };

  Sql(R"(INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO) VALUES (90, 1, 212, 100))");
  EXPECT_EQ(paid(), 100);
  // Two simulated terminations of the same contract: the one whose dates match the request's end
  // and payment must be picked, so 999 may not appear. Once such rows exist they take precedence
  // over the real 100.
  Sql(R"(INSERT INTO RESCISAOEVENTOSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATARESC, DATAPGTORESC, CODIGOEVENTO, VALOREVENTO)
         VALUES (90, 1, '2025-03-20', '2025-03-28', 212, 110), (90, 1, '2025-06-20', '2025-06-27', 212, 999))");
  EXPECT_EQ(paid(), 110);
}

TEST_F(TerminationAverages, WarnOfAMonthThatTheIndexCannotCorrect) {
  Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO) VALUES (90, 1, 212)");
  AddIndex({2024, 6, 1}, {2025, 3, 1});

  TnAviso notices;
  const AveragesByEvent result = TpylOConsultaMedia(notices).Executar(request);
  // The average covers March 2024 to February 2025. The index starts in June, so nine months rise
  // from 100 to 110 and March to May keep their 100, which gives 107.50 and is the reason for the
  // notice.
  EXPECT_EQ(result.at(kMediaValorAviso).at(0).monthlyWorth, (3 * 100 + 9 * 110) / 12.0);
  EXPECT_FALSE(notices.IsEmpty());
}

}  // namespace
}  // namespace folha
