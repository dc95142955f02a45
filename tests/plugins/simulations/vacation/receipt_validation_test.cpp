/*
 * Holds receipts against the vacation rules when they are posted, deleted, calculated or imported:
 * one is refused with a message, held back by a question that the user may answer either way, or
 * let through with a warning. Many tests are tables, where ForEach applies the sql of a case and
 * the body enters a valid receipt with a few fields changed. StoreRefusal then gives the message,
 * "abort" when the user backs off, or an empty string once the receipt is stored. Unless a case
 * says otherwise, the receipt takes thirty days from 06/10/2025, which the expected dates build
 * on.
 */
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "tests/plugins/simulations/vacation/receipt_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::vacation {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using ReceiptValidation = ReceiptTest;

// The '1' marks the month as closed and makes a post fail. The same row with '0' stands for a
// reopened month, which only brings a warning in WarningsLetThePostGoOn.
constexpr char kOctoberClosed[] = "INSERT INTO ESOCIALAPURACAO VALUES (1, '2025-10-01', '1', 77);";
constexpr char kUnderNotice[] = "INSERT INTO FUNCAVISOPREVIO VALUES (1, 1, '2025-09-20', NULL);";

// The dates are pasted into the SQL as they are, so they are written year first, unlike those
// given to Day.
std::string SickLeave(const std::string& first, const std::string& last) {
  return "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT) "
         "VALUES (1, 1, '" +
         first + "', '" + last + "', 3);";
}

TEST_F(ReceiptValidation, AReceiptThatBreaksARuleIsRefusedOnTheFieldAtFault) {
  // The return may lie a day off: thirty days from 06/10 put it on 05/11, so 04/11 to 06/11 pass
  // and 03/11 does not. The three deduction cases each supply what the one before lacked, which
  // shows the order of the checks: a competence, its month, then the number of parts.
  const struct {
    const char* name;
    // In the leave cases, twenty days from 06/10 end on 25/10. A leave from 25/10 meets the last
    // day taken and is refused, while one from 26/10 touches only the ten sold days and passes.
    std::string sql;
    // Laid over the valid receipt, with an empty value clearing its field. SEQRECIBOFERIAS 2 and
    // TIPORECIBO 2 turn checks off, which the last two cases prove by carrying a FORMAGERACAO of 4
    // that is refused elsewhere.
    TParams fields;
    std::string refusal;
  } cases[] = {
      {"company", "", {{"CODIGOEMPRESA", 0}}, "CODIGOEMPRESA: Código da Empresa inválido!"},
      {"contract",
       "",
       {{"CODIGOFUNCCONTR", 0}, {"DIASFERIAS", 10}},
       "CODIGOFUNCCONTR: Código de Contrato Inválido!"},
      {"period", "", {{"DATAINICIAL", {}}}, "DATAINICIAL: Data Inicial não pode ser vazia!"},
      {"start",
       "",
       {{"DATAINICIALFERIAS", {}}},
       "DATAINICIALFERIAS: Data Inicial das Férias não pode ser vazia!"},
      {"end before start",
       "",
       {{"DATAFINALFERIAS", Day("05/10/2025")}},
       "DATAINICIALFERIAS: Data Inicial das Férias não pode ser maior que Data Final das Férias!"},
      {"payment", "", {{"DATAPGTO", {}}}, "DATAPGTO: Data do Pagamento não pode ser vazia!"},
      {"generation 3", "", {{"FORMAGERACAO", 3}}, ""},
      {"generation 4", "", {{"FORMAGERACAO", 4}}, "FORMAGERACAO: Forma de Geração das Férias Inválida!"},
      {"deduction without a competence",
       "",
       {{"DESCONTPARCELA", "1"}},
       "COMPETINICIAL: Competência Inválida!"},
      {"deduction before the vacation",
       "",
       {{"DESCONTPARCELA", "1"}, {"COMPETINICIAL", Day("01/09/2025")}},
       "COMPETINICIAL: A competência inicial deve ser no mesmo mês do início das férias ou após o mesmo."},
      {"deduction in no parts",
       "",
       {{"DESCONTPARCELA", "1"}, {"COMPETINICIAL", Day("01/10/2025")}},
       "NUMEROPARCELA: Número de Parcelas deve ser maior que Zero!"},
      {"back a day late", "", {{"DATARETORNOFERIAS", Day("06/11/2025")}}, ""},
      {"back two days early",
       "",
       {{"DATARETORNOFERIAS", Day("03/11/2025")}},
       "DATARETORNOFERIAS: A data de retorno das férias deve ficar entre os dias 04/11/2025 e 06/11/2025"},
      // Taken until 04/11, then two premium days: back on Friday 07/11.
      {"back on the first premium day",
       "",
       {{"DIASPREMIO", 2}, {"DATARETORNOFERIAS", Day("05/11/2025")}},
       "DATARETORNOFERIAS: A data de retorno das férias deve ficar entre os dias 06/11/2025 e 08/11/2025"},
      {"13th salary already paid",
       "UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 23 WHERE CODIGOPERCALCULO = 202508;",
       {{"PAGAADTO13", "1"}},
       "PAGAADTO13: O 13º Salário já foi calculado"},
      {"month closed in eSocial",
       kOctoberClosed,
       {{"DATAPGTO", Day("30/09/2025")}},
       "Períodos de apurações fechados. Competência(s): 10/2025 Para"},
      {"on leave",
       SickLeave("2025-10-25", "2025-10-30"),
       {{"DIASFERIAS", 20}, {"DIASABONO", 10}},
       "DATAINICIALFERIAS: ATENÇÃO!\r\nRecibo de férias está dentro de um período de afastamento"},
      {"on leave in the sold days only",
       SickLeave("2025-10-26", "2025-10-30"),
       {{"DIASFERIAS", 20}, {"DIASABONO", 10}},
       ""},
      {"settled period",
       "UPDATE PERIODOAQUIS SET SITPERIODO = 4 WHERE DATAINICIAL = '2025-03-01';",
       {{"DATAINICIAL", Day("01/03/2025")}},
       "DATAINICIAL: Situação do Período deve ser do tipo \"Aberto\"!"},
      {"sold days out of place",
       "",
       {{"DIASFERIAS", 20}, {"DIASABONO", 10}, {"CONCESSAOABONO", 9}, {"DATAABONO", Day("20/10/2025")}},
       "DIASABONO: Data do Abono Inválida!"},
      {"more days than due", "", {{"DIASFERIAS", 31}}, "DIASFERIAS: Você não possui direito da ação."},
      {"an instalment is not checked",
       "",
       {{"SEQRECIBOFERIAS", 2}, {"FORMAGERACAO", 4}, {"DIASFERIAS", 31}},
       ""},
      {"a collective vacation skips the field checks", "", {{"TIPORECIBO", 2}, {"FORMAGERACAO", 4}}, ""},
  };
  ForEach(cases, [&](const auto& situation) {
    Enter(situation.fields);
    const std::string refusal = StoreRefusal();
    EXPECT_THAT(refusal, StartsWith(situation.refusal));
    // An empty prefix matches any message, so this is the check that catches a refusal where none
    // is expected.
    EXPECT_EQ(refusal.empty(), situation.refusal.empty()) << refusal;
    // A refused record stays in edit, so that the user can correct it and post again.
    EXPECT_EQ(Record().IsEditing(), !refusal.empty());
  });
}

// Only days taken can clash, and both their ends count. Five days from 16/10 end on 20/10 and meet
// the first receipt, while from 15/10 they end on 19/10 and do not. Fifteen days from 27/10 miss
// the first receipt but end on 10/11, the first day of the second.
TEST_F(ReceiptValidation, NoDayIsTakenTwice) {
  // Taken from 20/10 to 24/10 with five days sold after them, and from 10/11 to 14/11.
  Enter({{"DATAINICIALFERIAS", Day("20/10/2025")}, {"DIASFERIAS", 5}, {"DIASABONO", 5}});
  Store();
  Enter({{"DATAINICIALFERIAS", Day("10/11/2025")}, {"DIASFERIAS", 5}});
  Store();

  const struct {
    const char *name, *sql, *start;
    // The number of days sold ahead of those taken, or 0 for none. In the last case 17/10 to 21/10
    // are sold, so the days taken run from 22/10 to 26/10 and overlap the first receipt from 22/10
    // to 24/10.
    int days, soldFirst;
    bool refused;
  } cases[] = {
      {"starts on the last day taken", "", "24/10/2025", 5, 0, true},
      {"starts in the sold days", "", "25/10/2025", 5, 0, false},
      {"ends on the first day taken", "", "16/10/2025", 5, 0, true},
      {"ends on the day before", "", "15/10/2025", 5, 0, false},
      {"clears the first receipt but not the second", "", "27/10/2025", 15, 0, true},
      {"the other's days begin in its sold days and end in its days taken", "", "17/10/2025", 5, 5, true},
  };
  ForEach(cases, [&](const auto& situation) {
    Enter({{"DATAINICIALFERIAS", Day(situation.start)},
           {"DIASFERIAS", situation.days},
           {"DIASABONO", situation.soldFirst},
           {"CONCESSAOABONO", situation.soldFirst ? concessao_abono::kInicio : concessao_abono::kSemAbono}});
    EXPECT_EQ(StoreRefusal(),
              situation.refused ? "DATAINICIALFERIAS: Período Informado Conflita com um Período já Existente!"
                                : "");
  });
}

// Ten days from 06/10 end on 15/10 and the premium days are 16/10 and 17/10. Fifteen days run to
// 20/10, right over them, which is allowed because they belong to the same receipt and move along
// with it.
TEST_F(ReceiptValidation, PremiumDaysGiveWayToTheirOwnVacationButNotToAnother) {
  Enter({{"DIASFERIAS", 10}, {"DIASPREMIO", 2}});
  Store();
  Set({{"DIASFERIAS", 15}});
  EXPECT_EQ(StoreRefusal(), "");

  // They are now 21/10 and 22/10.
  Enter({{"DATAINICIALFERIAS", Day("22/10/2025")}});
  // Premium days count against another vacation as a leave does, hence the wording of the refusal.
  EXPECT_THAT(StoreRefusal(), HasSubstr("dentro de um período de afastamento já existente"));
  // The refused record is still in edit, so only its start needs to change.
  Set({{"DATAINICIALFERIAS", Day("23/10/2025")}});
  EXPECT_EQ(StoreRefusal(), "");
}

// Each case is posted twice from the same record, first with the answer that stops the post and
// then with the other one. This shows that the question alone held the receipt back.
TEST_F(ReceiptValidation, TheUserMayBackOffFromEachQuestionOrGoOn) {
  const struct {
    // Without the row in USUARIODIREITO, 31 days are refused outright, as in
    // AReceiptThatBreaksARuleIsRefusedOnTheFieldAtFault. The right turns that refusal into a
    // question.
    const char *name, *sql;
    // The values lie just past a limit: 11 of thirty days sold where ten are a third, 9 days where
    // ten are asked for, and a start on 11/10/2025, a Saturday.
    TParams fields;
    // The focus is the field the user is taken to after backing off, and is empty where the
    // question belongs to no field.
    const char *question, *focus;
    // The answer that stops the post. It is no for nearly all questions, but yes where the user is
    // asked whether to change the option, since yes leads back to the field.
    bool stoppingAnswer = false;
  } cases[] = {
      {"more than a third sold", "", {{"DIASFERIAS", 19}, {"DIASABONO", 11}}, "Art. 143", "DIASABONO"},
      {"advance in December",
       "",
       {{"DATAINICIALFERIAS", Day("08/12/2025")}, {"PAGAADTO13", "1"}},
       "Nos meses de Dezembro e Janeiro",
       "PAGAADTO13"},
      {"third held back", "", {{"PAGAUMTERCO", "0"}}, "MPV 1.046/2021", "PAGAUMTERCO"},
      {"under notice", kUnderNotice, {}, "Empregado com Aviso Prévio Cadastrado", ""},
      {"more days than due, with the right",
       "INSERT INTO USUARIODIREITO VALUES (1, 'DireitoPylDiasGozoSuperiorDiasDireito', 56);",
       {{"DIASFERIAS", 31}},
       "superam os dias de direito",
       "DIASPREMIO"},
      // Seven twelfths have earned 17,5 days, which may be taken as 18.
      {"more days than a running period has earned, with the right",
       "INSERT INTO USUARIODIREITO VALUES (1, 'DireitoPylDiasGozoSuperiorDiasDireito', 56);",
       {{"DATAINICIAL", Day("01/03/2025")}, {"DIASFERIAS", 19}},
       "superam os dias de direito",
       "DIASPREMIO"},
      {"period still running",
       "",
       {{"DATAINICIAL", Day("01/03/2025")}, {"DIASFERIAS", 15}},
       "antes do fim do período aquisitivo",
       "DIASPREMIO"},
      {"just before the weekly rest",
       "",
       {{"DATAINICIALFERIAS", Day("11/10/2025")}},
       "É vedado o início",
       ""},
      {"few days", "", {{"DIASFERIAS", 9}}, "menos de 10 dias", ""},
      {"pay advance due",
       "INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOVALE) VALUES (1, 1, 90);"
       "INSERT INTO VALEPARCELA VALUES (1, 1, 90, '2025-10-01', 100);",
       {},
       "Deseja alterar esta opção?",
       "DESCPARVALE",
       true},
  };
  Sql(kUnionStability);
  ForEach(cases, [&](const auto& situation) {
    // Taken once the case's own rows are in place, so that a table counts as changed only if the
    // abandoned post wrote to it.
    const test::Snapshot before(database.Get());
    ShowForm();
    Enter(situation.fields);
    user.answer = situation.stoppingAnswer;
    EXPECT_EQ(StoreRefusal(), "abort");
    EXPECT_THAT(user.questions, ElementsAre(HasSubstr(situation.question)));
    EXPECT_EQ(form->focused, situation.focus);
    EXPECT_THAT(before.ChangedTables(), IsEmpty());

    user.answer = !situation.stoppingAnswer;
    EXPECT_EQ(StoreRefusal(), "");
  });
}

TEST_F(ReceiptValidation, EachEarlierReceiptOfAPeriodIsAPartOfItsSplit) {
  // Of the thirty days due, each receipt in turn; what is left of the period will be one part more. The law
  // allows three parts, one of fourteen days at least and none under five.
  const struct {
    const char *name, *sql;
    // What is left counts as one more part. After 7 and 7 the remaining 16 make three parts, but
    // after 7, 7 and 8 the remaining 8 make four. After 15 and 4 the remaining 11 do not help, as
    // the part of 4 is already too short.
    std::vector<int> receipts;
    const char* asked;  // "y" for each receipt that is questioned.
  } cases[] = {
      {"7, 7, 8 and 8: the third makes four parts", "", {7, 7, 8, 8}, "--yy"},
      {"10, 10 and 10: none of fourteen, as soon as ten are left", "", {10, 10, 10}, "-yy"},
      {"15, then 4: a part under five", "", {15, 4}, "-y"},
      {"14, 8 and 8: the law's three parts", "", {14, 8, 8}, "---"},
      {"5, 5 and 20: the long part may come last", "", {5, 5, 20}, "---"},
  };
  // The starts lie 21 days apart and no receipt here is longer than 20, so none runs into the
  // next. Starting on Mondays also keeps the question on the weekly rest away.
  const Date mondays[] = {Day("06/10/2025"), Day("27/10/2025"), Day("17/11/2025"), Day("08/12/2025")};
  ForEach(cases, [&](const auto& situation) {
    std::string asked;
    for (std::size_t i = 0; i < situation.receipts.size(); ++i) {
      ShowForm();
      // Drops the questions of the receipts before, so that the letter added below speaks for this
      // one only.
      user.questions.clear();
      Enter({{"DATAINICIALFERIAS", mondays[i]}, {"DIASFERIAS", situation.receipts[i]}});
      EXPECT_EQ(StoreRefusal(), "");
      // Searched for by its text, because a receipt of fewer than ten days brings a question of
      // its own as well.
      const bool split = std::ranges::any_of(user.questions, [](const std::string& question) {
        return question.find("Férias fracionadas") != std::string::npos;
      });
      asked += split ? "y" : "-";
    }
    EXPECT_EQ(asked, situation.asked);
  });
}

// Ten of thirty is exactly a third and passes. On the second post the stored ten must not be added
// to the same ten in the record, which would make twenty.
TEST_F(ReceiptValidation, AThirdSoldIsNotQuestionedWhenStoredOrEdited) {
  ShowForm();
  Enter({{"DIASFERIAS", 20}, {"DIASABONO", 10}});
  Store();
  Set({{"DATAPGTO", Day("02/10/2025")}});
  Store();
  EXPECT_THAT(user.questions, IsEmpty());
}

TEST(ClosedMonths, AreListedFiveToALineAndEndWithABlank) {
  const auto months = [](int count) {
    std::vector<Date> list;
    for (int i = 0; i < count; ++i) list.push_back(Date(2025, 1, 1).AddMonths(i));
    return list;
  };
  EXPECT_EQ(CompetenceList(months(1)), "\r\n01/2025 \r\n");
  EXPECT_EQ(CompetenceList(months(5)), "\r\n01/2025 , 02/2025 , 03/2025 , 04/2025 , 05/2025 \r\n");
  // A full line ends with a comma and a break only if another month follows: after the fifth and
  // the tenth here, but not in the list of exactly five.
  EXPECT_EQ(CompetenceList(months(11)),
            "\r\n01/2025 , 02/2025 , 03/2025 , 04/2025 , 05/2025 , \r\n"
            "06/2025 , 07/2025 , 08/2025 , 09/2025 , 10/2025 , \r\n11/2025 \r\n");
}

TEST_F(ReceiptValidation, WarningsLetThePostGoOn) {
  const struct {
    const char* name;
    // The reopened month has the row of kOctoberClosed with '0' for '1', and the post goes on.
    std::string sql;
    const char *start, *warning;
  } cases[] = {
      {"start on the 5th", "", "05/11/2025", "Empregado com o parâmetro \"Calcular Descontos Sindicais\""},
      {"start on the 6th", "", "06/11/2025", ""},
      {"another stability",
       kUnionStability +
           std::string(
               "INSERT INTO FUNCESTABIL VALUES (1, 1, '2025-11-01', 1, '2025-11-20', 1, NULL, NULL);"),
       "06/10/2025", "Funconário já possui estabilidade cadastrada "},
      {"reopened month", "INSERT INTO ESOCIALAPURACAO VALUES (1, '2025-10-01', '0', 77);", "06/10/2025",
       "A competência(s) \r\n10/2025 \r\n encontra-se fechada"},
  };
  ForEach(cases, [&](const auto& situation) {
    Enter({{"DATAINICIALFERIAS", Day(situation.start)}});
    Store();
    // Needed beside the prefix check, which an empty warning passes whatever was shown.
    EXPECT_EQ(user.dialogs.size(), *situation.warning ? 1u : 0u);
    EXPECT_THAT(Join(user.dialogs, ""), StartsWith(situation.warning));
  });
}

// Fifteen sold days are more than a third and October is closed, so an ordinary post would be
// questioned or refused. Opened as SimulTAVI it goes through in silence.
TEST_F(ReceiptValidation, ASimulationHeedsNeitherTheSaleLimitNorESocial) {
  Sql(kOctoberClosed);
  UseModes({.cloud = true});
  Open(1, "SimulTAVI");
  Enter({{"DIASFERIAS", 15}, {"DIASABONO", 15}});
  EXPECT_EQ(StoreRefusal(), "");
  EXPECT_THAT(user.questions, IsEmpty());
  EXPECT_THAT(user.dialogs, IsEmpty());
}

// Both the notice and the fifteen sold days would bring a question, and a job has nobody to answer
// it.
TEST_F(ReceiptValidation, AJobAsksNothing) {
  Sql(kUnderNotice);
  UseModes({.cloud = true, .jobExecutor = true});
  Enter({{"DIASFERIAS", 15}, {"DIASABONO", 15}});
  EXPECT_EQ(StoreRefusal(), "");
  EXPECT_THAT(user.questions, IsEmpty());
}

// The first case has a leave in the middle of the vacation and is still taken, as an import skips
// that check. The branch and the user's lock are checked nonetheless.
TEST_F(ReceiptValidation, AnImportIsCheckedForItsBranchAndItsUserAndSettlesOnlyOnRequest) {
  const struct {
    const char* name;
    std::string sql;
    bool processing;
    // The period is written as its situation and the days already paid: 1|0 is untouched, and 2|30
    // is settled by the thirty days of the receipt.
    const char *refusal, *period;
  } cases[] = {
      {"taken as it comes, leave or not", SickLeave("2025-10-20", "2025-10-22"), false, "", "1|0"},
      {"processed", "", true, "", "2|30"},
      {"payroll run elsewhere", "UPDATE ESTAB SET FOLHAEXTERNA = '1';", false,
       "Funcionário vinculado a filial configurada com Folha Fora do Corvane. Verifique!", "1|0"},
      {"locked", "INSERT INTO USUARIOBLOQUEIO VALUES (1, 1, '2025-10-31');", false,
       "Os dados da empresa 1 estão bloqueados até 31/10/2025.", "1|0"},
  };
  // The cases depend on ForEach undoing the one before: the period settled by the second is back
  // at 1|0 in the third, and the branch set in the third no longer refuses the fourth.
  ForEach(cases, [&](const auto& situation) {
    receipts->Flags() = {.importing = true, .processingImport = situation.processing};
    Enter({{"DATAINICIAL", Day("01/03/2024")}, {"DIASFERIAS", 30}, {"DATAPGTO", Day("01/10/2025")}});
    EXPECT_EQ(StoreRefusal(), situation.refusal);
    // Holds for refused receipts too, whose record is still in edit with the origin already filled
    // in.
    EXPECT_EQ(Shown("ORIGEMDADO"), "3");
    EXPECT_EQ(QueryLines("SELECT SITPERIODO, DIASJAPAGOS FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1 "
                         "ORDER BY DATAINICIAL")
                  .front(),
              situation.period);
  });
}

TEST_F(ReceiptValidation, AReceiptPaidInInstalmentsCanBeNeitherChangedNorCalculated) {
  Enter();
  Store();
  // The instalments go straight into the tables after the post, so both refusals rest on what the
  // database holds and not on the values typed.
  Sql(kInstalments);
  EXPECT_THAT(Refusal([&] { receipts->Calcular(); }), HasSubstr("para recalculo é necessário excluir"));
  ShowForm();
  Set({{"DIASFERIAS", 20}});
  EXPECT_EQ(StoreRefusal(), "Atenção! \r\nRecibo de Férias com parcelamento, não é permitido alteração.");
}

TEST_F(ReceiptValidation, ADeletionNeedsAnOpenMonthAndTheUsersWordOnLaterReceipts) {
  for (const char* start : {"06/10/2025", "10/11/2025", "08/12/2025"}) {
    Enter({{"DATAINICIALFERIAS", Day(start)}, {"DIASFERIAS", 10}});
    Store();
  }
  const struct {
    const char *name, *sql;
    // The closed and locked cases answer yes, so their refusal cannot come from the user.
    bool answer;
    const char* refusal;
  } cases[] = {
      {"closed", kOctoberClosed, true, "Períodos de apurações fechados."},
      {"locked", "INSERT INTO USUARIOBLOQUEIO VALUES (1, 1, '2025-10-01');", true, "Os dados da empresa 1"},
      {"backs off", "", false, "abort"},
      {"goes on", "", true, ""},
  };
  ForEach(cases, [&](const auto& situation) {
    user.answer = situation.answer;
    EXPECT_THAT(Refusal([&] { Record().Delete(); }), StartsWith(situation.refusal));
    // Each refusal leaves the three receipts in place, and only the last case removes one.
    EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1"),
              *situation.refusal ? 3 : 2);
  });
  // The later receipts are listed in a single question. It names 10/11 and 08/12, so the one being
  // deleted is that of 06/10.
  EXPECT_THAT(
      user.questions,
      ElementsAre(HasSubstr("Periodo Aquisitivo: 01/03/2024 - 28/02/2025, Férias Início: 10/11/2025\r\n"
                            "Periodo Aquisitivo: 01/03/2024 - 28/02/2025, Férias Início: 08/12/2025\r\n")));
  EXPECT_THAT(user.dialogs, Contains("Efetue a conferência dos períodos aquisitivos!"));
}

}  // namespace
}  // namespace folha::vacation
