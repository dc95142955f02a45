/*
 * Runs the vacation receipt calculation against a test database and checks the amounts it writes,
 * the monthly payroll it touches, the operation log and the messages shown to the user. Tests
 * enter and store a receipt before calling Calcular, because the calculation works from the stored
 * receipt. Results are then read back with SQL rather than from the object under test. The
 * expected amounts follow from a salary of 3000 over 30 days, so one day is worth 100.
 */
#include "tests/plugins/simulations/vacation/receipt_fixture.h"

namespace folha::vacation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ReceiptCalculating : public ReceiptTest {
 protected:
  double ReceiptEvent(int event) {
    return QueryValue(
               "SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = :Event",
               {event})
        .AsFloat();
  }
  /// September is the latest payroll.
  double SeptemberSalary() {
    // The period is fixed at 202509, so only vacations that fall in September change this value.
    return QueryValue(
               "SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = "
               "202509 "
               "AND CODIGOEVENTO = :Event",
               {evento::kSalario})
        .AsFloat();
  }
  // Ten days from 15 September lie wholly within the month, leaving 20 days of salary: 3000 - 1000
  // = 2000.
  void StoreSeptemberVacation() {
    Enter({{"DATAINICIALFERIAS", Day("15/09/2025")}, {"DIASFERIAS", 10}});
    Store();
  }
};

TEST_F(ReceiptCalculating, TheThirdIsPaidUnlessItIsHeldBack) {
  Enter({{"DIASFERIAS", 20}, {"DIASABONO", 10}, {"PAGAUMTERCO", "0"}});
  Store();
  receipts->Calcular();
  EXPECT_EQ(ReceiptEvent(evento::kFerias), 2000);
  EXPECT_EQ(ReceiptEvent(evento::kTercoFerias) + ReceiptEvent(evento::kTercoAbono), 0);

  Set({{"PAGAUMTERCO", "1"}});
  Store();
  receipts->Calcular();
  // A third of 2000 is 666.67 and a third of the 1000 for the ten abono days is 333.33; the exact
  // comparison relies on amounts rounded to cents.
  EXPECT_EQ(ReceiptEvent(evento::kTercoFerias), 666.67);
  EXPECT_EQ(ReceiptEvent(evento::kTercoAbono), 333.33);
  EXPECT_TRUE(SharedConnection().IsControlled());
}

TEST_F(ReceiptCalculating, TheMonthsPayrollFollowsTheReceiptAndItsDeletion) {
  receipts->Flags().logging = true;
  StoreSeptemberVacation();
  receipts->Calcular();
  EXPECT_EQ(SeptemberSalary(), 2000);
  // The row order comes from the sort, not from time; each operation that succeeds leaves stages 1
  // and 2.
  EXPECT_THAT(QueryLines("SELECT DESCROPERACAO, ETAPA FROM LOGOPERACAO ORDER BY CODIGOOPERACAO DESC, ETAPA"),
              ElementsAre("Cálculo Férias|1", "Cálculo Férias|2", "Integração Férias no Cálculo Mensal|1",
                          "Integração Férias no Cálculo Mensal|2"));

  Record().Delete();
  EXPECT_EQ(SeptemberSalary(), 3000);
}

TEST_F(ReceiptCalculating, APayrollThatIsPaidOutStaysAsItIs) {
  // The payroll must be marked before Calcular runs; the receipt itself is still calculated, at 10
  // x 100 = 1000.
  Sql("UPDATE FUNCPERCALCULO SET DATABAIXA = '2025-10-05' WHERE CODIGOPERCALCULO = 202509");
  StoreSeptemberVacation();
  receipts->Calcular();
  EXPECT_EQ(ReceiptEvent(evento::kFerias), 1000);
  EXPECT_EQ(SeptemberSalary(), 3000);
  EXPECT_THAT(user.dialogs, ElementsAre(HasSubstr("a folha mensal não será recalculada")));
}

TEST_F(ReceiptCalculating, ScheduledVacationsLeaveTheirPayrollsToTheCaller) {
  StoreSeptemberVacation();
  receipts->SetCalculandoProgramadas(true);
  receipts->Calcular();
  EXPECT_EQ(SeptemberSalary(), 3000);
  // The employee whose payroll was left alone is returned as a code followed by a semicolon.
  EXPECT_EQ(receipts->Calculation().FuncCalcularProgFerias(), "1;");
}

TEST_F(ReceiptCalculating, ACalculatedReceiptThatIsEditedIsCalculatedAgainOnRequest) {
  ShowForm();
  Enter();
  Store();
  EXPECT_THAT(user.questions, IsEmpty());
  form->Actions()["Executar Cálculo"].Execute();
  EXPECT_EQ(ReceiptEvent(evento::kFerias), 3000);

  Set({{"DIASFERIAS", 15}});
  Store();
  // The first store asked nothing because no calculation existed yet; accepting this question
  // recalculates without another Calcular, giving 15 x 100.
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("deseja executar o recalculo neste momento?")));
  EXPECT_EQ(ReceiptEvent(evento::kFerias), 1500);
}

TEST_F(ReceiptCalculating, AFailureIsLoggedAndGivesTheScreenBack) {
  receipts->Flags().logging = true;
  ShowForm();
  Enter();
  Store();
  // Removing the salary only after the store makes the calculation fail, not the saving.
  Sql("DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1");
  EXPECT_THROW(receipts->Calcular(), Exception);
  // Stage 3 takes the place of stage 2 when the operation fails.
  EXPECT_THAT(QueryLines("SELECT ETAPA FROM LOGOPERACAO ORDER BY 1"), ElementsAre("1", "3"));
  EXPECT_TRUE(form->Actions()["Executar Cálculo"].enabled);
  EXPECT_FALSE(Screen().hourglass);
  EXPECT_TRUE(SharedConnection().IsControlled());
}

TEST_F(ReceiptCalculating, SomeReceiptsCannotBeCalculated) {
  Enter();
  Store();
  const struct {
    const char *name, *sql, *refusal;
  } cases[] = {
      {"no payment date", "UPDATE RECIBOFERIAS SET DATAPGTO = NULL;", "Recibo de férias com parcelamento"},
      {"closed month", "INSERT INTO ESOCIALAPURACAO VALUES (1, '2025-10-01', '1', 77);",
       "Competência(s): 10/2025"},
      {"the third of a collective vacation",
       "UPDATE RECIBOFERIAS SET SEQRECIBOFERIAS = 2, TIPORECIBO = 2 WHERE CODIGOFUNCCONTR = 1;", "abort"},
  };
  ForEach(cases, [&](const auto& situation) {
    EXPECT_THAT(Refusal([&] { receipts->Calcular(); }), HasSubstr(situation.refusal));
    EXPECT_EQ(ReceiptEvent(evento::kFerias), 0);
  });
  // Only the collective case opens a dialog, which carries the reason its "abort" text lacks.
  EXPECT_THAT(user.dialogs, ElementsAre(HasSubstr("originário do cálculo de férias coletivas")));
}

}  // namespace
}  // namespace folha::vacation
