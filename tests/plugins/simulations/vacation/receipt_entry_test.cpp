/*
 * Checks what the receipt module proposes, shows and refuses while a receipt is typed. A test
 * prepares rows by SQL, sets fields in the order in which a user would fill them, and compares the
 * record through Shown or the form through its captions. The order matters, because the contract
 * brings a period and a start, and the start brings dates of its own. Weekends shape many of the
 * expected dates; 06/10/2025, the usual start, is a Monday.
 */
#include "tests/plugins/simulations/vacation/receipt_fixture.h"

namespace folha::vacation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ReceiptEntry = ReceiptTest;

// Shown joins the values in this order: 04/11/2025|1|26/10/2025|27/10/2025 is a vacation that ends
// on 04/11, concession 1, sold days from 26/10 and a return on 27/10.
constexpr char kDates[] = "DATAFINALFERIAS;CONCESSAOABONO;DATAABONO;DATARETORNOFERIAS";

TEST_F(ReceiptEntry, TheContractAndTheStartProposeAWholeVacation) {
  Record().Append();
  Set({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}});
  EXPECT_EQ(Shown("DATAINICIAL;DATAINICIALFERIAS"), "01/03/2024|15/12/2025");

  Set({{"DATAINICIALFERIAS", Day("06/10/2025")}});
  // Thirty days counted from 06/10, that day included, end on 04/11: 26 in October and 4 in
  // November.
  EXPECT_EQ(Shown("DIASFERIAS;DATAFINALFERIAS;DATARETORNOFERIAS;VALORSAL"), "30|04/11/2025|05/11/2025|3000");
  // The notice moves back to Friday 05/09/2025, and without sold days the request for them has no
  // date.
  Store();
  // Thirty days before the start is a Saturday.
  EXPECT_EQ(Shown("DATAAVISO;DATASOLICABONO;TIPORECIBO;ORIGEMDADO;CODIGOUSUARIO"), "05/09/2025||1|2|1");
  EXPECT_THAT(receipts->PegarParamRelatorios("any"),
              ElementsAre("pDataInicialFerias", "06/10/2025", "pDataFinalFerias", "06/10/2025",
                          "pCodigoEmpresa", "1", "pCodigoFuncContr", "1"));
  EXPECT_THAT(user.dialogs, IsEmpty());
}

// Changing the contract makes the module propose afresh, so the start and the premium days entered
// under contract 2 give way to those of contract 1. Twenty days from 15/12/2025 end on Saturday
// 03/01/2026, hence the return on Monday 05/01; they also use up the right of 20, which settles
// the period.
TEST_F(ReceiptEntry, AReceiptMovedToAnotherContractIsJudgedByThatOnesPeriod) {
  Sql(R"(UPDATE PERIODOAQUIS SET DIASDIREITO = 20 WHERE CODIGOFUNCCONTR = 1;
         INSERT INTO ASSIDUIDADE VALUES (1, 1, 2, 0, '1'))");
  Open(2);
  Enter({{"DIASFERIAS", 20}, {"DIASPREMIO", 0}});
  Set({{"CODIGOFUNCCONTR", 1}});
  EXPECT_EQ(Shown("DATAINICIALFERIAS;DATAFINALFERIAS;DATARETORNOFERIAS;DIASPREMIO"),
            "15/12/2025|03/01/2026|05/01/2026|2");
  Store();
  EXPECT_EQ(QueryValue("SELECT SITPERIODO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 ORDER BY DATAINICIAL"),
            sit_periodo::kQuitado);
}

TEST_F(ReceiptEntry, PaymentAdvanceAndBonusFollowTheCompanyAndTheUnion) {
  constexpr char kAdvances[] = "UPDATE SINDCONVENCAO SET ADTO13FERIAS = '1';";
  const struct {
    const char *name, *sql, *start, *proposed;
  } cases[] = {
      {"two days ahead", "", "09/10/2025", "07/10/2025|0|0"},
      {"three by option", "UPDATE CFGEMPRESAPYL SET OPCAODIAPGTOFERIAS = 1;", "09/10/2025", "06/10/2025|0|0"},
      {"never on a weekend", "", "07/10/2025", "03/10/2025|0|0"},
      {"the union advances the 13th", kAdvances, "09/10/2025", "07/10/2025|1|0"},
      {"but not in December", kAdvances, "11/12/2025", "09/12/2025|0|0"},
      {"nor in January", kAdvances, "15/01/2026", "13/01/2026|0|0"},
      {"attendance bonus", "INSERT INTO ASSIDUIDADE VALUES (1, 1, 2.6, 0, '1');", "09/10/2025",
       "07/10/2025|0|3"},
  };
  ForEach(cases, [&](const auto& situation) {
    Enter({{"DATAINICIALFERIAS", Day(situation.start)}});
    EXPECT_EQ(Shown("DATAPGTO;PAGAADTO13;DIASPREMIO"), situation.proposed);
  });
}

// The figures are the period's situation and its days of right. From 01/03 to 11/09/2024 are 195
// days; less the 15 that the employer pays, 180 remain, which is still within the limit.
TEST_F(ReceiptEntry, APeriodThatItsLeavesHaveSettledGivesNoVacation) {
  // The period from 01/03/2024 to 28/02/2025 (CLT art. 133). Sickness from 01/03 to 29/05 is 90 days, an
  // accident from 01/09 to 29/11 90 more.
  const auto leave = [](const char* first, const char* last, int situation, int paidByEmployer = 0) {
    return Format(
        "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, "
        "DIASLICMEDICA) VALUES (1, 1, '%s', '%s', %d, %d);",
        {first, last, situation, paidByEmployer});
  };
  const std::string twoSpells = leave("2024-03-01", "2024-05-29", 3) + leave("2024-09-01", "2024-11-29", 4);
  const struct {
    // Strings and not pointers, because the statements are put together at run time and a pointer
    // into a temporary would dangle.
    std::string name, sql;
    const char *figures, *refusal;
  } cases[] = {
      {"180 days on benefit keep it", twoSpells, "1|30", ""},
      {"181, in two spells, settle it",
       twoSpells +
           "UPDATE AFASTAMENTO SET DATATERMINO = '2024-05-30' WHERE CODIGOFUNCCONTR = 1 AND CODIGOSIT = 3;",
       "5|0", "DATAINICIAL: Situação do Período deve ser do tipo \"Aberto\"!"},
      {"the days that the employer pays are no benefit", leave("2024-03-01", "2024-09-11", 3, 15), "1|30",
       ""},
      {"thirty days of paid leave keep it", leave("2024-06-01", "2024-06-30", 9), "1|30", ""},
      {"thirty-one settle it", leave("2024-06-01", "2024-07-01", 9), "6|0",
       "DATAINICIAL: Situação do Período deve ser do tipo \"Aberto\"!"},
  };
  ForEach(cases, [&](const auto& situation) {
    // ForEach opens a new module for each case, which drops the form, so it has to be shown again
    // here.
    ShowForm();
    // The period is named outright, so the outcome does not hang on which one the contract
    // proposes.
    Enter({{"DATAINICIAL", Day("01/03/2024")}, {"DIASFERIAS", 30}});
    EXPECT_EQ((*form)["Situação do Período"].text + "|" + (*form)["Dias de Direito"].text, situation.figures);
    EXPECT_EQ(StoreRefusal(), situation.refusal);
  });
}

TEST_F(ReceiptEntry, TheWorkAreaProposesNeitherStartNorPayment) {
  // The flag goes up before the record starts, so that it already holds when the contract would
  // propose a start.
  receipts->Flags().workArea = true;
  Record().Append();
  Set({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}});
  EXPECT_EQ(Shown("DATAINICIAL;DATAINICIALFERIAS"), "01/03/2024|");
  Set({{"DATAINICIALFERIAS", Day("06/10/2025")}});
  EXPECT_EQ(Shown("DATAPGTO"), "");
}

TEST_F(ReceiptEntry, OnlyTheExactSimulationInstanceKeepsItsWarningsToItself) {
  Sql("UPDATE PERIODOAQUIS SET SITPERIODO = 2");
  for (const auto& [instance, warnings] : {std::pair{"SimulTAVI", 0}, {"simultavi", 1}}) {
    // Open empties the user's dialogs, so each count belongs to one instance name.
    Open(1, instance);
    Record().Append();
    Set({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}});
    EXPECT_EQ(std::ranges::count(user.dialogs, "Nenhum Período Aquisitivo Aberto!"), warnings) << instance;
  }
}

TEST_F(ReceiptEntry, SoldDaysLieWhereTheirConcessionSays) {
  // The twenty days off end on Saturday 25/10, the ten sold days follow from Sunday 26/10, and the
  // return waits for Monday.
  Enter({{"DIASFERIAS", 20}, {"DIASABONO", 10}});
  EXPECT_EQ(Shown(kDates), "04/11/2025|1|26/10/2025|27/10/2025");
  // With the sold days first, from 06/10 to 15/10, the days off run from 16/10 to 04/11.
  Set({{"CONCESSAOABONO", concessao_abono::kInicio}});
  EXPECT_EQ(Shown(kDates), "04/11/2025|0|06/10/2025|05/11/2025");
  // Thirty days before 16/10 is 16/09, and fifteen before 28/02/2025 is 13/02.
  Store();
  // The notice counts from the first day taken, the request from the period's end.
  EXPECT_EQ(Shown("DATAAVISO;DATASOLICABONO"), "16/09/2025|13/02/2025");

  // Giving up the sale clears its days and its date, and the vacation shrinks to the twenty days
  // off.
  Set({{"CONCESSAOABONO", concessao_abono::kSemAbono}});
  EXPECT_EQ(Shown(kDates), "25/10/2025|2||27/10/2025");
  EXPECT_EQ(Shown("DIASABONO"), "0");
}

// A running period is counted up to the start of the vacation: March to September make 7 twelfths
// of 2.5 days, 17.5 in all. Counted by day, 01/03 to 05/10/2025 are 219 days, which give 18. Of
// the absence from 23/02 to 20/03/2025, the six days up to 28/02 lie in the period.
TEST_F(ReceiptEntry, TheFormShowsWhatThePeriodHasEarned) {
  constexpr char kProportional[] = "UPDATE TIPOCONTRATO SET PROPORCCALCULOFERIASDIA = '1';";
  const struct {
    const char *name, *sql, *period, *figures, *message;
  } cases[] = {
      {"a whole period", "", "01/03/2024", "12|30|0|30", ""},
      {"six absences cost six days, and those after the period none",
       "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, "
       "PERDEFERIAS) "
       "VALUES (1, 1, '2025-02-23', '2025-03-20', 99, '1');",
       "01/03/2024", "12|24|6|24", ""},
      {"the period's own days cap the right", "UPDATE PERIODOAQUIS SET DIASDIREITO = 20, DIASABONO = 5;",
       "01/03/2024", "12|20|0|15", ""},
      {"a running period", "", "01/03/2025", "7|17,5|0|17,5",
       "Funcionário tem direito a 17,5 dias de férias"},
      {"by day: 219 days are 7,2 months", kProportional, "01/03/2025", "219|18|0|18", ""},
      {"without a union, by law", "DELETE FROM FUNCSINDICATO;", "01/03/2024", "12|30|0|30", ""},
      {"a running period without a convention in force, by law",
       "UPDATE SINDCONVENCAO SET DATAINICIAL = '2026-01-01';", "01/03/2025", "7|17,5|0|17,5",
       "Funcionário tem direito a 17,5 dias de férias"},
      {"a convention that sets no days per twelfth, by law", "UPDATE SINDCONVENCAO SET AVODIASFERIAS = 0;",
       "01/03/2025", "7|17,5|0|17,5", "Funcionário tem direito a 17,5 dias de férias"},
      // Five days of October would earn a twelfth if an unset count let a single day do so.
      {"a convention that sets no days of service for a twelfth, by law",
       "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = 0;", "01/03/2025", "7|17,5|0|17,5",
       "Funcionário tem direito a 17,5 dias de férias"},
      {"nor when they are null", "UPDATE SINDCONVENCAO SET DIASAVOFERIAS = NULL;", "01/03/2025",
       "7|17,5|0|17,5", "Funcionário tem direito a 17,5 dias de férias"},
      {"a running period of a contract without a kind, by law", "DELETE FROM TIPOCONTRATO;", "01/03/2025",
       "7|17,5|0|17,5", "Funcionário tem direito a 17,5 dias de férias"},
      {"more taken than earned", "UPDATE PERIODOAQUIS SET DIASJAPAGOS = 20;", "01/03/2025", "7|17,5|0|-2,5",
       "Quantidade de dias de férias já gozadas maior que a quantidade de dias de direito"},
  };
  ForEach(cases, [&](const auto& situation) {
    ShowForm();
    // Enter would set its own start ahead of the given fields; naming one here puts it after the
    // period that it is counted against.
    Enter({{"DATAINICIAL", Day(situation.period)}, {"DATAINICIALFERIAS", Day("06/10/2025")}});
    test::Texts shown;
    for (const char* caption : {"Avos Férias", "Dias de Direito", "Dias de Faltas", "Dias de Saldo"}) {
      shown.push_back((*form)[caption].text);
    }
    EXPECT_EQ(Join(shown, "|"), situation.figures);
    EXPECT_EQ((*form)["Salário Contratual"].text, "3000,00");
    EXPECT_EQ((*form)["Situação do Período"].text, "1");

    // A balance that is no whole number of days is told of, and not proposed.
    const bool told = *situation.message != '\0';
    EXPECT_EQ(Shown("DIASFERIAS"), told ? "0" : shown.back());
    // The count matters where no message is expected, since an empty text is found in whatever was
    // said.
    EXPECT_EQ(user.dialogs.size(), told ? 1u : 0u);
    EXPECT_THAT(Join(user.dialogs, ""), HasSubstr(situation.message));
  });
}

TEST_F(ReceiptEntry, ARecordThatNamesNoPeriodShowsNoFigures) {
  ShowForm();
  Record().Append();
  for (const char* caption : {"Avos Férias", "Dias de Direito", "Dias de Saldo"}) {
    EXPECT_EQ((*form)[caption].text, "") << caption;
  }
  // Nor does a contract's period, once the record is given up, stay on show for the next one.
  Set({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}});
  EXPECT_EQ((*form)["Dias de Direito"].text, "30");
  Record().Cancel();
  Record().Append();
  EXPECT_EQ((*form)["Dias de Direito"].text, "");
}

TEST_F(ReceiptEntry, TheUnionsDatesAreProposedOnceAndEachExtendsTheVacation) {
  Sql(kUnionDates);
  ShowForm();
  // Both union dates lie within the days off, so these end on 27/10 instead of 25/10, and the
  // whole vacation on 06/11 instead of 04/11.
  Enter({{"DIASFERIAS", 20}, {"DIASABONO", 10}});
  EXPECT_EQ(Grid().RecordCount(), 2);
  EXPECT_EQ(Shown(kDates), "06/11/2025|1|28/10/2025|28/10/2025");

  // Without the two rows the dates fall back to those of a plain vacation, and storing must not
  // propose the rows again.
  Grid().Delete();
  Grid().Delete();
  EXPECT_EQ(Grid().RecordCount(), 0);
  EXPECT_EQ(Shown(kDates), "04/11/2025|1|26/10/2025|27/10/2025");

  // Neither an empty row nor a repeated one adds a day.
  for (const Value& typed : Values{Day("20/10/2025"), Value(), Day("20/10/2025")}) {
    Grid().AppendRecord({typed});
  }
  Store();
  EXPECT_EQ(Shown(kDates), "05/11/2025|1|27/10/2025|27/10/2025");
  EXPECT_THAT(QueryLines("SELECT DATA FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 1"),
              ElementsAre("20/10/2025"));
}

TEST_F(ReceiptEntry, ADateTypedForAStoredReceiptEditsItAndMustLieInsideTheVacation) {
  Enter();
  Store();
  ShowForm();
  Grid().AppendRecord({Day("25/12/2025")});
  // The end is 04/11/2025. No field name stands in front, so this refusal does not arrive as a
  // field error.
  EXPECT_EQ(StoreRefusal(), "Data(s) a Desconsiderar :\r\n25/12/2025\r\n Fora do Período de Férias!");

  // Cancel drops the refused date, so the next store carries 02/11 alone.
  Record().Cancel();
  EXPECT_TRUE(Grid().IsEmpty());
  Grid().AppendRecord({Day("02/11/2025")});
  Store();

  // The stored date keeps counting when the receipt is edited without the form.
  Open();
  Set({{"DATAPGTO", Day("02/10/2025")}});
  Store();
  EXPECT_EQ(Shown("DATAFINALFERIAS;DATARETORNOFERIAS"), "05/11/2025|06/11/2025");
  EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 1"), 1);
}

TEST_F(ReceiptEntry, DaysAfterTheYearOfGrantingArePaidDouble) {
  // The period ended on 28/02/2025, so its year of granting ends on 28/02/2026. Seven of the
  // twenty days off fall in March, and the ten sold days come after them, so all ten count double.
  Enter({{"DATAINICIALFERIAS", Day("16/02/2026")}, {"DIASFERIAS", 20}, {"DIASABONO", 10}});
  Store();
  // Thirteen of the days taken fall in February.
  EXPECT_EQ(Shown("DIASDOBROFERIAS;DIASDOBROABONO"), "7|10");
}

}  // namespace
}  // namespace folha::vacation
