/*
 * Checks what storing, editing and deleting a receipt does to the other tables, such as leaves,
 * stabilities, periods, pensions and instalments. The tests act through the module but read most
 * outcomes back by SQL, so they see what was written and not what the record still holds. Some
 * compare a snapshot of the database taken before a step with its state afterwards. Insertions and
 * edits need Store, whereas Record().Delete() is expected to reach the database by itself. The
 * last test has the database examine the published statements without running them.
 */
#include <regex>

#include "platform/data/command_block.h"
#include "platform/payroll/event_lookups.h"
#include "plugins/simulations/vacation/receipt/nPylSQLAfastamentos_U.h"
#include "plugins/simulations/vacation/receipt/nPylSQLFeriasMultiplosPagamentos_U.h"
#include "tests/plugins/simulations/vacation/receipt_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::vacation {
namespace {

using test::Texts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ReceiptStorage : public ReceiptTest {
 protected:
  // The first column asked for decides the order of the rows, so an expected list does not depend
  // on the order of insertion.
  static Texts OfEmployee(const std::string& columns, const std::string& table) {
    return QueryLines("SELECT " + columns + " FROM " + table + " WHERE CODIGOFUNCCONTR = 1 ORDER BY 1");
  }
  static Texts Leaves() { return OfEmployee("DATAAFAST, DATATERMINO, CODIGOSIT", "AFASTAMENTO"); }
  static Texts Stabilities() { return OfEmployee("DATAINICIAL, DATAFINAL, CODIGOESTABIL", "FUNCESTABIL"); }
  static Texts Periods() {
    return OfEmployee("DATAFINAL, SITPERIODO, DIASJAPAGOS, DIASABONO, DATALIMPGTO", "PERIODOAQUIS");
  }
};

// Days off become a leave of situation 2 and premium days one of situation 16, while sold days
// write none. With 20 days off from 06/10 the premium days are 26/10 and 27/10. With receipt type
// 3 the days off write no leave, yet the premium days still follow the thirty, on 05/11 and 06/11.
// Without days off the premium days begin at the start itself.
TEST_F(ReceiptStorage, TheDaysTakenAndThePremiumDaysBecomeLeaves) {
  const struct {
    const char *name, *sql;
    TParams fields;
    Texts leaves;
    // Left empty, the stored return date is not compared.
    const char* back = "";  ///< The return date stored, after the premium days.
  } cases[] = {
      {"sold days at the end",
       "",
       {{"DIASFERIAS", 20}, {"DIASABONO", 10}, {"DIASPREMIO", 2}},
       {"06/10/2025|25/10/2025|2", "26/10/2025|27/10/2025|16"},
       "28/10/2025"},
      {"sold days at the start",
       "",
       {{"DIASFERIAS", 20}, {"DIASABONO", 10}, {"CONCESSAOABONO", 0}},
       {"16/10/2025|04/11/2025|2"},
       "05/11/2025"},
      {"paid at termination",
       "",
       {{"TIPORECIBO", 3}, {"DIASPREMIO", 2}},
       {"05/11/2025|06/11/2025|16"},
       "07/11/2025"},
      {"premium days without days taken",
       "",
       {{"DIASFERIAS", 0}, {"DIASABONO", 10}, {"DIASPREMIO", 2}},
       {"06/10/2025|07/10/2025|16"}},
  };
  ForEach(cases, [&](const auto& situation) {
    Enter(situation.fields);
    Store();
    EXPECT_EQ(Leaves(), situation.leaves);
    if (*situation.back) {
      EXPECT_THAT(OfEmployee("DATARETORNOFERIAS", "RECIBOFERIAS"), ElementsAre(situation.back));
    }
    // Situation 16 in front means that no days off were written, and then no event is expected
    // either. Taking the front relies on each case expecting at least one leave.
    EXPECT_EQ(receipts->PegarClientDataSetEventoeSocial().IsEmpty(),
              situation.leaves.front().ends_with("|16"));
    // No Store follows: the deletion itself must have removed the leaves.
    Record().Delete();
    EXPECT_THAT(Leaves(), IsEmpty());
  });
}

TEST_F(ReceiptStorage, ALeaveWaitsToBeSentOnceTheCompanyReportsToESocial) {
  // The module is already open when this row is written, so it has to look the company up later
  // than that.
  Sql("INSERT INTO CFGEMPRESAESOCIAL (CODIGOEMPRESA, DATAFASE2) VALUES (1, '2020-01-01')");
  Enter();
  Store();
  EXPECT_THAT(OfEmployee("ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL, ORIGEMDADO",
                         "AFASTAMENTO"),
              ElementsAre("0|1|1|1"));
}

// What is left decides the situation: 30 less 29.95 is 0.05 and counts as settled, a whole day
// does not. Six days of absence leave 24 to take. A running period stays open even when 18 days
// exceed the 17.5 earned, whereas one closed on 31/08/2025 has earned 6 times 2.5, and 15 days
// settle it.
TEST_F(ReceiptStorage, APeriodIsSettledByItsLastDayDue) {
  constexpr char kShortPeriod[] =
      "UPDATE PERIODOAQUIS SET DATAFINAL = '2025-08-31' WHERE DATAINICIAL = '2025-03-01';";
  const struct {
    const char *name, *sql, *period;
    double days;
    const char* stored;
  } cases[] = {
      {"a day is left", "", "01/03/2024", 29, "1|29|0"},
      {"all are taken", "", "01/03/2024", 30, "2|30|0"},
      {"a crumb is left", "", "01/03/2024", 29.95, "2|29,95|0"},
      {"all that absences have left",
       "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, "
       "PERDEFERIAS) "
       "VALUES (1, 1, '2025-01-06', '2025-01-11', 99, '1');",
       "01/03/2024", 24, "2|24|6"},
      {"all that a running period has earned so far", "", "01/03/2025", 18, "1|18|0"},
      {"all that a period closed early has earned", kShortPeriod, "01/03/2025", 15, "2|15|0"},
  };
  ForEach(cases, [&](const auto& situation) {
    Enter({{"DATAINICIAL", Day(situation.period)}, {"DIASFERIAS", situation.days}});
    Store();
    // The contract has two periods, and the filter keeps the one that the receipt has drawn on.
    EXPECT_THAT(QueryLines("SELECT SITPERIODO, DIASJAPAGOS, DIASFALTAS FROM PERIODOAQUIS "
                           "WHERE CODIGOFUNCCONTR = 1 AND DIASJAPAGOS > 0"),
                ElementsAre(situation.stored));
  });
}

TEST_F(ReceiptStorage, AStabilityThatTheDatabaseRefusesIsWarnedOfAndTheReceiptIsStoredWithout) {
  Sql(kUnionStability);
  // The trigger refuses insertions into this one table, so the receipt and its leave can still be
  // written. Both must outlive the failed stability, and the receipt keeps its 30 days of it
  // although no row exists.
  RefuseNewRows(database, "FUNCESTABIL");
  Enter();
  EXPECT_EQ(StoreRefusal(), "");
  EXPECT_THAT(user.dialogs, ElementsAre("Funconário já possui estabilidade cadastrada "));
  EXPECT_THAT(OfEmployee("DATAINICIALFERIAS, DIASESTABILIDADE", "RECIBOFERIAS"),
              ElementsAre("06/10/2025|30"));
  EXPECT_THAT(Leaves(), ElementsAre("06/10/2025|04/11/2025|2"));
  EXPECT_THAT(Stabilities(), IsEmpty());
}

TEST_F(ReceiptStorage, AnEditMovesAllThatTheReceiptWrote) {
  Sql(kUnionStability);
  Enter({{"DIASPREMIO", 1}});
  Store();
  // Back on 06/11, after the premium day.
  EXPECT_THAT(Stabilities(), ElementsAre("06/11/2025|05/12/2025|4"));
  // The pension carries 03/10/2025, the payment date proposed for this receipt: two days before
  // 06/10 is a Saturday, so the Friday is taken.
  Sql("INSERT INTO CALCULOPENSAO VALUES (1, 1, NULL, '2024-03-01', '2025-10-06', 1, NULL, 1, '97.02.02', "
      "'2025-10-03', 100)");

  // Fifteen days off end on 20/10, the premium day is 21/10, and the ten days of stability run
  // from 22/10 to 31/10.
  Set({{"DIASFERIAS", 15}, {"DIASESTABILIDADE", 10}, {"DATAPGTO", Day("01/10/2025")}});
  Store();
  EXPECT_THAT(Leaves(), ElementsAre("06/10/2025|20/10/2025|2", "21/10/2025|21/10/2025|16"));
  EXPECT_THAT(Stabilities(), ElementsAre("22/10/2025|31/10/2025|4"));
  // The fifteen days left must end by 28/02/2026.
  EXPECT_EQ(Periods().front(), "28/02/2025|1|15|0|14/02/2026");
  EXPECT_THAT(OfEmployee("DATAPGTO", "CALCULOPENSAO"), ElementsAre("01/10/2025"));

  Set({{"DIASESTABILIDADE", 5}});
  Store();
  EXPECT_THAT(Stabilities(), ElementsAre("22/10/2025|26/10/2025|4"));
  // With zero days the row has to go, not stay behind with an empty span.
  Set({{"DIASESTABILIDADE", 0}});
  Store();
  EXPECT_THAT(Stabilities(), IsEmpty());
}

TEST_F(ReceiptStorage, DeletingAReceiptUndoesInsertingAndCalculatingIt) {
  Sql(kUnionStability);
  Sql(kUnionDates);
  Sql("INSERT INTO PENSAOJUD VALUES (1, 1, 1, 'Clara', 1, 10, 0, '2020-01-01', NULL)");
  // Runs before the snapshot, so that whatever it writes is not taken for something that the
  // receipt left behind.
  TnOrdenarEventos::Processar();
  const Texts periods = Periods();
  const test::Snapshot before(database.Get());

  ShowForm();
  Enter({{"DIASFERIAS", 20}, {"DIASABONO", 10}, {"DIASPREMIO", 2}});
  Store();
  receipts->Calcular();
  Sql("INSERT INTO VALE VALUES (1, 1, 90, 100, '2024-03-01', '2025-10-06', 1)");
  // Shows that there is much to undo; without this, a receipt that wrote next to nothing would
  // pass the test as well.
  EXPECT_THAT(before.ChangedTables(), ::testing::SizeIs(::testing::Ge(10)));

  Open();
  Record().Delete();
  EXPECT_THAT(before.ChangedTables(), ElementsAre(::testing::StrCaseEq("PERIODOAQUIS")));  // Its time stamp.
  // The time stamp makes the table differ in any case, so the columns that count are compared on
  // their own.
  EXPECT_EQ(Periods(), periods);
}

TEST_F(ReceiptStorage, AChangeThatFailsLeavesNothingHalfDoneAndIsGivenUp) {
  Sql(kUnionStability);
  Enter();
  Store();
  receipts->Calcular();
  // The premium days would start on a day that has a row already.
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT) "
      "VALUES (1, 1, '2025-10-21', '2025-10-21', 99)");
  const test::Snapshot before(database.Get());

  // The days off now end on 20/10, which puts the premium day on 21/10, where the row above
  // already stands.
  Set({{"DIASFERIAS", 15}, {"DIASPREMIO", 1}});
  EXPECT_NE(StoreRefusal(), "");
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
  // The record must fall back to the stored 30 days, or the refused edit would go along with the
  // next store.
  EXPECT_EQ(Shown("DIASFERIAS"), "30");

  {
    // A plain module under this name makes the deletion fail. The block ends the registration
    // before the next receipt is stored.
    const ModuleRegistration broken("TnPylDPCorrecaoPerAquisSuspensao", MakeModule<TnDM>);
    EXPECT_NE(Refusal([&] { Record().Delete(); }), "");
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());

  // Neither change comes back with the next receipt.
  Enter({{"DATAINICIALFERIAS", Day("09/03/2026")}});
  Store();
  // The first receipt is neither shortened nor deleted, and the second takes the 30 days of the
  // next period, which is complete by 09/03/2026.
  EXPECT_THAT(OfEmployee("DIASFERIAS", "RECIBOFERIAS"), ElementsAre("30", "30"));
}

TEST_F(ReceiptStorage, ADateToDisregardThatCannotBeStoredKeepsThoseStoredBefore) {
  // The new table accepts dates after 15/10/2025. Both dates typed below lie inside the vacation,
  // so the refusal of 10/10 comes from the database and not from the module, and names the
  // constraint.
  Sql("DROP TABLE RECIBOFERIASDIASDESCON;"
      "CREATE TABLE RECIBOFERIASDIASDESCON (CODIGOEMPRESA INTEGER, CODIGOFUNCCONTR INTEGER, DATAINICIAL DATE,"
      "  DATAINICIALFERIAS DATE, SEQRECIBOFERIAS INTEGER, DATA DATE CONSTRAINT late CHECK (DATA > "
      "'2025-10-15'))");
  ShowForm();
  Enter();
  Grid().AppendRecord({Day("02/11/2025")});
  Store();

  Grid().AppendRecord({Day("10/10/2025")});
  EXPECT_THAT(StoreRefusal(), ::testing::HasSubstr("late"));
  // A store that cleared the old rows and then failed on the new ones would lose 02/11.
  EXPECT_THAT(OfEmployee("DATA", "RECIBOFERIASDIASDESCON"), ElementsAre("02/11/2025"));
}

TEST_F(ReceiptStorage, ReceiptsStoredTogetherEachKeepTheirOwnSettlement) {
  UseModes({.test = true});
  Enter();
  // Posted but not yet applied, so the Store below writes both receipts at once.
  Record().Post();
  Enter({{"DATAINICIAL", Day("01/03/2025")}, {"DATAINICIALFERIAS", Day("08/12/2025")}, {"DIASFERIAS", 10}});
  Store();
  // The second period has 20 days left, which must end by 28/02/2027 and so start by 09/02/2027. A
  // settlement shared between the receipts would give one period the other's days.
  EXPECT_THAT(Periods(), ElementsAre("28/02/2025|2|30|0|28/02/2026", "28/02/2026|1|10|0|09/02/2027"));
}

TEST_F(ReceiptStorage, APeriodCutShortGetsItsYearBackWithItsLastReceipt) {
  for (const char* start : {"06/10/2025", "10/11/2025"}) {
    Enter({{"DATAINICIAL", Day("01/03/2025")}, {"DATAINICIALFERIAS", Day(start)}, {"DIASFERIAS", 5}});
    Store();
  }
  // Cuts the period at the day before the first vacation and starts a new one on 06/10/2025. The
  // three paid days follow the five days off of that receipt, from 11/10 to 13/10.
  Sql(R"(UPDATE PERIODOAQUIS SET DATAFINAL = '2025-10-05' WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2025-03-01';
         INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL)
         VALUES (1, 1, '2025-10-06', '2026-10-05');
         UPDATE RECIBOFERIAS SET DIASREMUN = 3 WHERE CODIGOFUNCCONTR = 1;
         INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT)
         VALUES (1, 1, '2025-10-11', '2025-10-13', 9))");
  // The rows were changed behind the module's back, so it has to read them again.
  Open();

  Record().Last();
  Record().Delete();
  // One receipt still draws on the shortened period, so it stays cut and the new period stays too.
  EXPECT_THAT(OfEmployee("DATAFINAL", "PERIODOAQUIS"), ElementsAre("28/02/2025", "05/10/2025", "05/10/2026"));
  Record().Delete();
  // With its last receipt gone the period ends on 28/02/2026 again, and the period that began on
  // 06/10/2025 is removed.
  EXPECT_THAT(OfEmployee("DATAFINAL", "PERIODOAQUIS"), ElementsAre("28/02/2025", "28/02/2026"));
  EXPECT_THAT(Leaves(), IsEmpty());
}

TEST_F(ReceiptStorage, DeletingAnInstalmentTakesTheOthersWithIt) {
  Enter();
  Store();
  Sql(kInstalments);
  // These rows belong to instalment 3, while the test deletes instalment 2, so their removal shows
  // that the deletion reaches the other instalment.
  Sql(R"(INSERT INTO VALE VALUES (1, 1, 90, 100, '2024-03-01', '2025-10-06', 3);
         INSERT INTO IRRFFOLHA VALUES (1, 1, '2024-03-01', '2025-10-06', 3, 10);
         INSERT INTO DEBITOFOLHA VALUES (1, 1, '2024-03-01', '2025-10-06', 3, 10, NULL))");
  const test::Snapshot before(database.Get());

  // The payroll debits cannot be reached: the others' advances and income tax are kept as well.
  Sql("ALTER TABLE DEBITOFOLHA RENAME TO DEBITOFOLHAFORA");
  Open();
  Record().Locate("SEQRECIBOFERIAS", {2});
  EXPECT_NE(Refusal([&] { Record().Delete(); }), "");
  // The table gets its name back before the comparison, since the snapshot was taken under that
  // name.
  Sql("ALTER TABLE DEBITOFOLHAFORA RENAME TO DEBITOFOLHA");
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
  // Must still hold after the failure, so a deletion that turns it off has to turn it on again on
  // the failing path too.
  EXPECT_TRUE(PodeOnSQLConverte());

  Open();
  Record().Locate("SEQRECIBOFERIAS", {2});
  Record().Delete();

  // Instalments 2 and 3 have a percentage and go together; receipt 4 has none and stays, as does
  // the first receipt.
  EXPECT_THAT(OfEmployee("SEQRECIBOFERIAS", "RECIBOFERIAS"), ElementsAre("1", "4"));
  // The open data set must have dropped instalment 3 as well, without being opened again.
  EXPECT_EQ(Record().RecordCount(), 2);
  for (const char* table : {"VALE", "IRRFFOLHA", "DEBITOFOLHA"}) {
    EXPECT_THAT(OfEmployee("SEQRECIBOFERIAS", table), IsEmpty()) << table;
  }
  // The first receipt still stands, so its leave must not go with the instalments.
  EXPECT_THAT(Leaves(), ElementsAre("06/10/2025|04/11/2025|2"));
}

TEST_F(ReceiptStorage, EveryPublishedStatementPreparesAgainstTheSchema) {
  using Pay = TnSQLFeriasMultiplosPagamentos;
  using Leave = TnPylSQLAfastamentos;
  Texts statements;
  // The list holds functions of one type, called without arguments, so a statement added here must
  // have the same signature. Numbered text placeholders become NULL to make the statement
  // complete.
  for (const auto holder : {Pay::SQLDeleteReciboValeComSeq,
                            Pay::SQLDeleteIRRFFolhaSeq,
                            Pay::SQLDeleteDebitoFolhaSeq,
                            Pay::SQLDeleteReciboFeriasPagamentosParceladosComSequencia,
                            Pay::SQLDeleteReciboVale,
                            Pay::SQLDeleteIRRFFolha,
                            Pay::SQLDeleteDebitoFolha,
                            Pay::SQLDeleteReciboFeriasPagamentosParcelados,
                            Pay::SQLAlterarDataPgtoNULLReciboFerias,
                            Pay::SQLInsertReciboFerias,
                            Pay::SQLInsertFeriasMovim,
                            Pay::BuscarSQLAdtoFerias,
                            Pay::BuscarEvento,
                            Pay::BuscaPeriodoCalcNormalNaCompet,
                            Pay::BuscaPeriodoCalculoEmpregadoNaCompet,
                            Leave::SQLGetAfastamentoIns,
                            Leave::SQLGetAfastamentoIns1,
                            Leave::SQLGetAfastamentoIns2,
                            Leave::GetSQLAfastamento,
                            Leave::SQLGetAfastamento02,
                            Leave::SQLGetAfastamento05,
                            Leave::SQLGetAfastamento06,
                            Leave::SQLGetAfastamento10,
                            Leave::SQLGetAfastamento11,
                            Leave::SQLGetAfastamento12,
                            Leave::SQLGetAfastamento13,
                            Leave::GetSQLBuscarDataFinalPeriodoAquis,
                            Leave::GetSQLPeriodoAquisitivoParaAlterar,
                            Leave::GetSQLPeriodoAquisitivoPosterior,
                            Leave::SQLGetUpdatePeriodoAquisitivo,
                            Leave::GetSQLProvisaoFeriasEmDias,
                            Leave::GetSQLDeleteProvisaoFeriasEmDias,
                            Leave::GetSQLReciboFerias,
                            Leave::GetSQLTipoContratoFuncionario}) {
    statements.push_back(std::regex_replace(holder(), std::regex("%\\d+:s"), "NULL"));
  }
  for (const auto holder :
       {Pay::BuscarSQLRecibosPrincipais, Pay::BuscarSQLRecibosParcelado, Pay::BuscarSQLEventosFerias}) {
    // These take a whole condition in their placeholder, so they get one that is true for every
    // row.
    statements.push_back(Format(holder(), {"and 1 = 1"}));
  }
  for (const std::string& statement : statements) {
    const std::string withoutValues = std::regex_replace(statement, std::regex(":\\w+"), "NULL");
    // EXPLAIN makes the database resolve the tables and columns without carrying out the
    // statement, so even the deletions change no row. The statement is printed on failure, since
    // the loop does not tell which one it was.
    EXPECT_NO_THROW(Sql("EXPLAIN " + withoutValues)) << statement;
  }
}

}  // namespace
}  // namespace folha::vacation
