/*
 * Checks how a scheduled vacation, held in PROGFERIAS with its dates to disregard, becomes a
 * stored receipt: by a direct import, by the question asked when the period is typed, from the
 * search list and through the web calls. The ReceiptSchedule constructor writes one schedule for
 * contract 1, the tests alter the schedule or the record, and ExpectStoredAsScheduled reads the
 * tables back. The last tests leave the schedule aside and cover what the web form works out from
 * the database, such as days due, field expressions and derived dates.
 */
#include "tests/plugins/simulations/vacation/receipt_fixture.h"

namespace folha::vacation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Twenty days from 10/11/2025 are scheduled, which disregarding 20/11 extends to 30/11, and ten days sold.
class ReceiptSchedule : public ReceiptTest {
 protected:
  ReceiptSchedule() {
    Sql(R"(INSERT INTO PROGFERIAS VALUES (1, 1, '2024-03-01', '2025-11-10', 1, '2025-12-10', 20, 10, 1,
                                          '2025-12-01', '1', '2025-11-03');
           INSERT INTO PROGFERIASDIASDESCON VALUES (1, 1, '2024-03-01', '2025-11-10', 1, '2025-11-20'))");
  }

  // The import fills the record at hand, so one has to be appended before it. The tests that check
  // the tables then post it with Store.
  void Import() {
    Record().Append();
    receipts->ImportaDadosProgFerias(*ExecutarSQL("SELECT * FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 1"),
                                     false);
  }

  void ExpectStoredAsScheduled() {
    // The join yields a line for each disregarded date, so the single line expected proves one
    // receipt with one such date. Receipts without a date, like that of 09/03/2026 further down,
    // drop out. The return is the day after 30/11, and ten sold days from 01/12 end on 10/12.
    EXPECT_THAT(
        QueryLines(R"(SELECT DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, DATAABONO, DATARETORNOFERIAS,
                               PAGAADTO13, DATAPGTO, ORIGEMDADO, DATA
                          FROM RECIBOFERIAS
                          JOIN RECIBOFERIASDIASDESCON
                         USING (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS)
                         WHERE CODIGOFUNCCONTR = 1)"),
        ElementsAre("10/11/2025|10/12/2025|20|01/12/2025|01/12/2025|1|03/11/2025|1|20/11/2025"));
  }
};

TEST_F(ReceiptSchedule, IsImportedWithoutAFormAndNeedNotDateItsSoldDays) {
  // With DATAABONO gone, 01/12/2025 has to be derived as the day after the last one taken.
  Sql("UPDATE PROGFERIAS SET DATAABONO = NULL");
  for (const bool cloud : {false, true}) {
    SCOPED_TRACE(cloud ? "in the cloud" : "on the desktop");
    // The helper allows for a single receipt, so what the desktop pass stores must be gone before
    // the cloud pass imports the same schedule.
    const SimulationTransaction undone;
    UseModes({.cloud = cloud});
    Open();
    Import();
    Store();
    ExpectStoredAsScheduled();
  }
}

TEST_F(ReceiptSchedule, IsOfferedWhenItsPeriodIsChosenAndLeavesTheNextReceiptAlone) {
  ShowForm();
  Record().Append();
  form->Type("CODIGOEMPRESA", 1);
  form->Type("CODIGOFUNCCONTR", 1);
  // The start of the period completes the key that finds the schedule, so it is typed last and
  // brings the question. The default answer accepts the offer.
  form->Type("DATAINICIAL", Day("01/03/2024"));
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Existe programação de férias")));
  Store();
  ExpectStoredAsScheduled();

  // All of the next vacation comes too late, which a scheduled one is not examined for.
  Enter({{"DATAINICIALFERIAS", Day("08/03/2027")}});
  Grid().AppendRecord({Day("02/04/2027")});
  Store();
  // Thirty days from 08/03/2027 end on 06/04, and the 02/04 entered in the grid moves that to
  // 07/04. ORIGEMDADO is 2 for a typed receipt and 1 for a scheduled one.
  EXPECT_EQ(Shown("DATAFINALFERIAS;ORIGEMDADO;DIASDOBROFERIAS"), "07/04/2027|2|30");
  EXPECT_EQ((*form)["Calculado Conforme"].text, "2");
  Record().First();
  EXPECT_EQ((*form)["Calculado Conforme"].text, "1");
}

TEST_F(ReceiptSchedule, ItsDatesStillCountWhenTheUserChangesItsDays) {
  ShowForm();
  Import();
  Set({{"DIASFERIAS", 15}});
  Store();
  // Fifteen days from 10/11 end on 24/11, and the schedule's 20/11 still adds one, giving 25/11.
  // The ten sold days then run from 26/11 to 05/12.
  EXPECT_EQ(Shown("DATAABONO;DATARETORNOFERIAS;DATAFINALFERIAS"), "26/11/2025|26/11/2025|05/12/2025");
}

TEST_F(ReceiptSchedule, ChosenFromTheListItIsJudgedByItsOwnPeriod) {
  // The receipt on display has sold days of the next period.
  Enter({{"DATAINICIAL", Day("01/03/2025")},
         {"DATAINICIALFERIAS", Day("09/03/2026")},
         {"DIASFERIAS", 20},
         {"DIASABONO", 10}});
  Store();
  Open();
  ShowForm();
  // Returning true confirms the form that the search opens. The action also posts the receipt, so
  // no Store follows it.
  Screen().onRecordForm = [](RecordForm&) { return true; };
  form->Actions()["ProgFerias"].Execute();
  ExpectStoredAsScheduled();
  EXPECT_THAT(user.questions, ::testing::IsEmpty()) << "a third of its days may be sold";
}

TEST_F(ReceiptSchedule, CalculatingItsReceiptBringsTheMonthsPayrollInLine) {
  Sql(R"(DELETE FROM PROGFERIASDIASDESCON;
         DELETE FROM PROGFERIAS;
         INSERT INTO PROGFERIAS VALUES (1, 1, '2024-03-01', '2025-09-15', 1, '2025-09-24', 10, 0, 2, NULL, '0', NULL))");
  ShowForm();
  Import();
  Store();
  form->Actions()["Executar Cálculo"].Execute();
  // Ten days from 15/09 leave twenty of the month's thirty for the salary line, which at 100,00 a
  // day makes 2.000,00.
  EXPECT_EQ(QueryValue(R"(SELECT VALOREVENTO FROM CALCULOEVENTO
                       WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 202509 AND CODIGOEVENTO = :Event)",
                       {evento::kSalario}),
            2000);
}

TEST_F(ReceiptSchedule, IsChosenFromTheListOnce) {
  ShowForm();
  const TnAction& search = form->Actions()["ProgFerias"];
  Enter();
  search.Execute();
  EXPECT_TRUE(Record().IsEditing()) << "cancelling the list leaves the record alone";

  Screen().onRecordForm = [](RecordForm&) { return true; };
  search.Execute();
  // The second run must come upon the receipt already there, as another one would add a line to
  // what the helper reads.
  search.Execute();
  ExpectStoredAsScheduled();

  // The same receipt in edit takes the schedule's values again.
  Set({{"DIASFERIAS", 15}, {"PAGAADTO13", "0"}});
  search.Execute();
  ExpectStoredAsScheduled();
}

// Twenty days and one disregarded reach 30/11, so 01/12 is still accepted as a date to disregard
// and 02/12 is not. An empty refusal means that the import goes through.
TEST_F(ReceiptSchedule, NeedsItsDatesInsideTheVacationAndTheEmployeeAtWork) {
  const struct {
    const char *name, *sql, *refusal;
  } cases[] = {
      {"the day after the last one taken", "UPDATE PROGFERIASDIASDESCON SET DATA = '2025-12-01';", ""},
      {"a day later", "UPDATE PROGFERIASDIASDESCON SET DATA = '2025-12-02';",
       "Data a Desconsiderar 02/12/2025 Fora do Período de Férias!"},
      {"on leave",
       "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, CODIGOSIT) VALUES (1, 1, "
       "'2025-11-30', 3);",
       "DATAINICIAL: Funcionário não está Trabalhando, favor verificar os Afastamentos!"},
  };
  ForEach(cases, [&](const auto& situation) { EXPECT_EQ(Refusal([&] { Import(); }), situation.refusal); });
}

TEST_F(ReceiptSchedule, IsHandedToTheWebFormWhileItIsPending) {
  constexpr char kPeriod[] = R"({"CODIGOEMPRESA": 1, "CODIGOFUNCCONTR": 1, "DATAINICIAL": "2024-03-01"})";
  const JsonObject pending = receipts->CarregarDadosProgFeriasAjax(kPeriod);
  EXPECT_EQ(pending["totalcount"], 1);
  EXPECT_EQ(pending["DATAINICIALFERIAS"], Day("10/11/2025"));
  EXPECT_EQ(pending["DATAFINALFERIAS"], Day("10/12/2025"));
  EXPECT_EQ(pending["DIASABONO"], 10);

  Import();
  Store();
  EXPECT_EQ(receipts->CarregarDadosProgFeriasAjax(kPeriod).ToJson(), R"({"totalcount":0})");
  // The stored date to disregard counts, and half a sold day does not.
  EXPECT_EQ(receipts->BuscarDataFinalFeriasCloudAjax(1, 1, 1, Day("01/03/2024"), Day("10/11/2025"), 20, 10.5)
                .ToJson(),
            R"({"DATAFINALFERIAS":"2025-12-10"})");
}

using ReceiptWebForm = ReceiptTest;

TEST_F(ReceiptWebForm, TheDaysDueAreThoseOfTheCompanyAskedFor) {
  Sql(R"(DELETE FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR IN (1, 10);
         INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DIASDIREITO,
                                   DIASJAPAGOS, DIASABONO)
         VALUES (2, 10, '2025-01-01', '2025-12-31', 20, 10, 5))");
  const auto due = [&](int company, int contract) {
    return receipts->BuscarDiasFeriasCloudAjax(company, contract, Day("06/10/2025"), Day("01/01/2025"),
                                               Day("06/10/2025"));
  };
  // Nine twelfths earn 22,5 days, which the period's own twenty do not cap here.
  EXPECT_EQ(due(2, 10), 7.5);
  // Contract 1 lost its periods above, and without a period the answer is null, not zero.
  EXPECT_TRUE(due(1, 1).IsNull());

  // Thirty-one days of paid leave leave only what was already taken and sold (CLT art. 133).
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT) "
      "VALUES (2, 10, '2025-03-01', '2025-03-31', 9)");
  // Nothing is earned any more, and 0 - 10 - 5 is not raised to zero.
  EXPECT_EQ(due(2, 10), -15);
}

TEST_F(ReceiptWebForm, FieldsGetTheirExpressionsAndAReceiptIsDerivedAsOnTheDesktop) {
  ShowForm();
  EXPECT_EQ(receipts->View("DATAPGTO").expressions.value, "");

  UseModes({.cloud = true, .test = true});
  // The expressions depend on the mode, so the module and its form are opened again after the
  // switch.
  Open();
  ShowForm();
  EXPECT_EQ(
      receipts->View("DATAINICIAL").expressions.value,
      R"(EXTERNO("VERIFICAPERIODOAQUISITIVO",         [CODIGOEMPRESA, CODIGOFUNCCONTR, "false","false","true" ]))");
  EXPECT_THAT(receipts->View("DATAPGTO").expressions.value, HasSubstr("PEGARPROXIMADATAESCALA"));
  EXPECT_TRUE(receipts->View("DATAPGTO").expressions.cloudMayChange);

  Enter();
  Store();
  // A Friday, 31 days before the start on 06/10/2025.
  EXPECT_EQ(Shown("DATAAVISO"), "05/09/2025");
  EXPECT_EQ(QueryValue("SELECT SITPERIODO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL"),
            2);

  // A date to disregard that the detail has stored counts, and outlives the next post.
  Sql("INSERT INTO RECIBOFERIASDIASDESCON VALUES (1, 1, '2024-03-01', '2025-10-06', 1, '2025-10-12')");
  Set({{"DIASFERIAS", 30}});
  Store();
  // Thirty days from 06/10 end on 04/11, and the stored 12/10 adds one.
  EXPECT_EQ(Shown("DATAFINALFERIAS"), "05/11/2025");
  EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 1"), 1);
}

}  // namespace
}  // namespace folha::vacation
