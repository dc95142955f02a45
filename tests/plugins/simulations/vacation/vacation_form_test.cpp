/*
 * Drives the receipt module through its record form as a user would, checking which fields and
 * buttons are open, what the buttons do and what is sent to the cloud service. VacationForm opens
 * the module for a contract with Show and builds a form on it; forms that a button opens are
 * answered by handlers set on Screen beforehand. VacationSync adds an output file in place of the
 * service, so that a test can read back each message. Modes and flags that shape the form have to
 * be set before Show.
 */
#include <fstream>
#include <optional>

#include "platform/data/form/screen.h"
#include "platform/payroll/cloud_service.h"
#include "plugins/simulations/vacation/cloud/nPylSincronizaTaviFerias_U.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "tests/support/host_fixture.h"

namespace folha::vacation {
namespace {

using test::Texts;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::ThrowsMessage;

// Positions of the sections in the printed receipt, as Printout::Lines takes them.
enum ReceiptSection { kReceiptHeader = 2, kReceiptFooter = 4 };

/// The receipt module on its record form. Contract 12 has a calculated receipt from 07/07/2025, and
/// contract 1 has none.
class VacationForm : public test::HostTest {
 protected:
  VacationForm() {
    application.LoadPlugin("VacationSimulationReport");
    receipts = CriarDM<TnPylDMReciboFerias>("TnPylDMReciboFerias");
  }
  // The handlers are kept by Screen, outside the fixture, and would otherwise still answer forms
  // in the next test.
  ~VacationForm() override { Screen() = {}; }

  // The old form goes before the module is opened again, and the new one is built on what is then
  // open. References to controls taken before a call to Show do not outlive it.
  void Show(int contract) {
    form.reset();
    receipts->Open({{"CodigoEmpresa", 1}, {"CodigoFuncContr", contract}});
    form.emplace(*receipts);
  }

  // False when the action did not run, as happens with one that is switched off.
  bool Execute(std::string_view action) { return form->Actions()[action].Execute(); }
  bool Enabled(std::string_view control) { return (*form)[control].enabled; }

  // Leaves the record in insert, for the caller to post or cancel. The employee comes first, so
  // that the values derived from the start and the days have a contract to work with.
  void TypeVacation(Date start, int days) {
    Execute(form_action::kInsert);
    form->Type("CODIGOEMPRESA", 1);
    form->Type("CODIGOFUNCCONTR", 1);
    form->Type("DATAINICIALFERIAS", start);
    form->Type("DIASFERIAS", days);
  }

  /// Fills and confirms the process form that a button opens.
  void RunProcess(std::string_view button, const TParams& params) {
    // The handler stays on Screen after this method returns, so it holds its own copy of the
    // parameters. Returning true confirms the form.
    Screen().onProcessForm = [params](TnDMPowerParam& process) {
      for (const auto& [name, value] : params) process.SetParam(name, value);
      return true;
    };
    Execute(button);
  }

  void PayInInstalments(int contract, Date start) {
    RunProcess("CalculoMultiplosPagamentos", {{"pCodigoEmpresa", 1},
                                              {"pCodigoFuncContr", contract},
                                              {"pDataInicialFerias", start},
                                              {"pParcelas", 2}});
  }

  // Read from the first detail form, so it follows the receipt on display and not the stored one.
  std::string NetShown() const { return receipts->DetailForms().at(0)->Find("Total Líquido")->text; }

  // Switched-off buttons are marked, so one comparison covers both presence and state.
  Texts Buttons() const {
    Texts names;
    for (const TnAction* action : form->ToolButtons()) {
      names.push_back(action->name + (action->enabled ? "" : " (off)"));
    }
    return names;
  }

  // Declared before the form, which refers to it: members are destroyed in reverse order, so the
  // form goes first.
  ModuleHandle<TnPylDMReciboFerias> receipts;
  std::optional<RecordForm> form;
};

TEST_F(VacationForm, ShowsTheStoredReceiptInTwoColumns) {
  Show(12);
  receipts->DataSet().First();
  EXPECT_EQ(form->statusBar.at(0).text, "Alterado pelo usuário 1 em 06/06/2025 09:00");
  EXPECT_EQ(form->statusBar.at(1).text, "Digitado");
  EXPECT_FALSE(Enabled("DATAFINALFERIAS"));
  EXPECT_FALSE((*form)["VALORSAL"].visible);

  // Same height, and the left control ends before the right one begins: that is what makes two
  // columns.
  const Control& daysTaken = (*form)["Dias já Pagos"];
  EXPECT_EQ(daysTaken.top, (*form)["DIASFERIAS"].top);
  EXPECT_LT(daysTaken.left + daysTaken.width, (*form)["DIASFERIAS"].left);
  EXPECT_EQ((*form)["Datas Desconsiderar"].parent->top, (*form)["Dias de Licença Remunerada"].top);
  EXPECT_EQ((*form)["DESCONTPARCELA"].tabOrder + 1, (*form)["NUMEROPARCELA"].tabOrder);
}

// The buttons that work on a stored receipt are off for a contract without one, while those that
// can create receipts stay on. Posting switches the calculation on, and editing switches it off
// again until the next post.
TEST_F(VacationForm, CalculationAndMovementNeedAStoredReceipt) {
  Show(1);
  EXPECT_THAT(Buttons(),
              ::testing::IsSupersetOf({"Executar Cálculo (off)", "FeriasMovim (off)",
                                       "CalculoMultiplosPagamentos", "ProgFerias", "FeriasColet"}));
  TypeVacation(Date(2025, 10, 6), 30);
  Execute(form_action::kPost);
  ASSERT_TRUE(Execute("Executar Cálculo"));
  EXPECT_EQ(NetShown(), "3.511,83");

  Execute(form_action::kEdit);
  EXPECT_FALSE(Execute("Executar Cálculo"));
  EXPECT_FALSE(Execute("FeriasMovim"));
}

TEST_F(VacationForm, GivingUpANewReceiptBringsTheStoredOneBack) {
  Show(12);
  const std::string stored = NetShown();
  Execute(form_action::kInsert);
  EXPECT_EQ(NetShown(), "0,00");

  // Cancelled on the data set and not through a form action, so the form has to notice the change
  // by itself and reload the details and buttons.
  receipts->DataSet().Cancel();
  EXPECT_EQ(NetShown(), stored);
  EXPECT_THAT(Buttons(), ::testing::IsSupersetOf({"Executar Cálculo", "FeriasMovim"}));
}

TEST_F(VacationForm, ARehearsedCalculationStaysOnOfferAndStoresNothing) {
  Show(12);
  // Emptied first, so that a single line written by the rehearsal would show in the count.
  Sql("DELETE FROM FERIASEVENTO");
  receipts->Presentation().ControleMemCalc()->SetSimulado(TnControleMemCalc::Mode::Simulated);
  // In edit the calculation is otherwise switched off, so this also shows that a rehearsal needs
  // no post.
  Execute(form_action::kEdit);
  EXPECT_TRUE(Execute("Executar Cálculo"));
  EXPECT_EQ(QueryValue("SELECT COUNT(*) FROM FERIASEVENTO"), Value(0));
}

TEST_F(VacationForm, TheWorkAreaCalculatesByItselfAndOffersTheMovementAsATool) {
  receipts->Flags().workArea = true;
  Show(12);
  Execute(form_action::kEdit);
  // Posting calculates by itself here, which is why the button for it is off afterwards.
  Execute(form_action::kPost);
  EXPECT_THAT(Buttons(), ::testing::IsSupersetOf({"Executar Cálculo (off)", "FeriasMovim"}));

  const DetailTool& tool = receipts->Info().tools.at(0);
  // The tool is used in two steps: create hands over the movement form, tied to this module as its
  // master, and finish takes it back and with it the ownership.
  auto movement = tool.create();
  EXPECT_EQ(movement->Module().Master(), &*receipts);
  tool.finish(std::move(movement));
}

// In the work area the payment date stays empty after the start and the days are typed. It is
// therefore open and required, and the post succeeds once it is filled.
TEST_F(VacationForm, ANewReceiptThatIsProposedNoPaymentDateAsksForOne) {
  receipts->Flags().workArea = true;
  Show(1);
  TypeVacation(Date(2025, 10, 6), 30);
  EXPECT_TRUE(receipts->Fields().dataPgto.IsNull());
  EXPECT_TRUE(Enabled("DATAPGTO"));
  EXPECT_TRUE(receipts->Fields().dataPgto.Definition().required);
  form->Type("DATAPGTO", Date(2025, 10, 3));
  EXPECT_TRUE(Execute(form_action::kPost));
}

TEST_F(VacationForm, TheWebFormHasOnlyTheModulesOwnActions) {
  UseModes({.cloud = true});
  Show(12);
  EXPECT_THAT(Buttons(), AllOf(Contains("nActFeriasMovimento"), Contains("nActExecutarCalc"),
                               Not(Contains("ProgFerias"))));
  // The desktop form hides this field, as ShowsTheStoredReceiptInTwoColumns checks.
  EXPECT_TRUE((*form)["VALORSAL"].visible);
}

TEST_F(VacationForm, UnionFeesAreAskedForWhenTheVacationTakesMostOfTheMonth) {
  Show(1);
  const struct {
    int firstDay;
    int days;
    bool asked;
  } kCases[] = {{15, 21, true}, {16, 21, false}, {15, 20, false}};
  for (const auto& each : kCases) {
    TypeVacation(Date(2025, 10, each.firstDay), each.days);
    EXPECT_EQ(Enabled("DESCTAXASIND"), each.asked) << each.firstDay << ", " << each.days;
    EXPECT_EQ(receipts->Fields().descTaxaSind.Definition().required, each.asked);
    // Keeps contract 1 without a receipt, so the next case starts from the same state.
    receipts->DataSet().Cancel();
  }
}

TEST_F(VacationForm, FieldsOpenAndCloseWithThoseTheyDependOn) {
  Show(1);
  TypeVacation(Date(2025, 10, 6), 20);
  EXPECT_TRUE(Enabled("DATAPGTO"));
  // A closed field rejects typing with an exception until DESCONTPARCELA opens it.
  EXPECT_THROW(form->Type("NUMEROPARCELA", 2), EnField);
  form->Type("DESCONTPARCELA", "1");
  EXPECT_TRUE(Enabled("NUMEROPARCELA") && Enabled("COMPETINICIAL"));

  EXPECT_FALSE(Enabled("CONCESSAOABONO"));
  form->Type("DIASABONO", 10);
  EXPECT_TRUE(Enabled("CONCESSAOABONO"));
  // Setting the sold days to zero closes the field and also resets its value, so that no way of
  // selling remains for days that are not sold.
  form->Type("DIASABONO", 0);
  EXPECT_FALSE(Enabled("CONCESSAOABONO"));
  EXPECT_EQ(receipts->Fields().concessaoAbono.AsInteger(), concessao_abono::kSemAbono);

  form->Type("DESCPARVALE", "1");
  // A receipt without days taken cannot keep the deduction, so the option falls back to "0".
  form->Type("DIASFERIAS", 0);
  EXPECT_EQ(receipts->Fields().descParVale.AsString(), "0");
}

TEST_F(VacationForm, TheESocialActionWaitsForTheCompanysPhase) {
  // The two dates are a day apart, one on each side of the limit.
  for (const auto& [phase, enabled] : {std::pair{Date(2025, 8, 6), false}, {Date(2025, 8, 5), true}}) {
    Sql("DELETE FROM CFGEMPRESAESOCIAL");
    ExecutarSQLDireto("INSERT INTO CFGEMPRESAESOCIAL (CODIGOEMPRESA, DATAFASE2) VALUES (1, :Phase)", {phase});
    // The state is read after Show, which opens the module again with the phase just stored.
    Show(12);
    EXPECT_EQ(receipts->AcaoeSocial().enabled, enabled);
  }
}

TEST_F(VacationForm, AChangedMovementIsCalculatedOnRequest) {
  Show(12);
  Screen().onRecordForm = [](RecordForm&) { return true; };
  // Confirming the movement without a change must not offer a calculation.
  Execute("FeriasMovim");
  EXPECT_THAT(user.questions, IsEmpty());

  // Plays the user inside the movement form while Execute waits: inserts an event, fills it and
  // passes on whether the post worked.
  Screen().onRecordForm = [](RecordForm& movement) {
    movement.Actions()[form_action::kInsert].Execute();
    movement.Type("CODIGOEVENTO", evento::kAdiantamentoSalarial);
    movement.Type("VALOREVENTO", 150);
    return movement.Actions()[form_action::kPost].Execute();
  };
  Execute("FeriasMovim");
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("deseja executar o recalculo")));
  // The typed 150 must come through the recalculation that the default answer starts.
  EXPECT_EQ(
      QueryValue("SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 12 AND CODIGOEVENTO = 501"),
      Value(150));
}

TEST_F(VacationForm, TheMovementIsLockedOnceThePaymentHasBeenSettled) {
  // Contract 20's vacation lies in the company's latest payroll.
  Sql("UPDATE DEBITOFOLHA SET DATABAIXA = '2025-08-29' WHERE CODIGOFUNCCONTR = 20");
  // Opened by the contract alone, whereas Show would pass company 1 as well.
  receipts->Open({{"CodigoFuncContr", 20}});
  form.emplace(*receipts);
  // Runs inside the open movement form: inserting is off and typing aborts, but the form can still
  // be closed with ESC.
  Screen().onRecordForm = [](RecordForm& movement) {
    EXPECT_FALSE(movement.Actions()[form_action::kInsert].Execute());
    EXPECT_THROW(movement.Type("VALOREVENTO", 150), EAbort);
    EXPECT_THAT(movement.Actions()[form_action::kClose].shortcuts, Contains("ESC"));
    return false;
  };
  Execute("FeriasMovim");
  EXPECT_THAT(user.dialogs, ElementsAre(HasSubstr("recibo já baixado ou com Protocolo")));
  EXPECT_THAT(user.questions, IsEmpty());
}

// The process creates the receipt and calculates it, and the form then shows it without being
// opened again. Fifteen days at 100,00 make the 1.500,00 of event 100.
TEST_F(VacationForm, ACollectiveVacationIsOnlyShown) {
  Show(1);
  RunProcess("FeriasColet", {{"pCodigoEmpresa", 1},
                             {"pCodigoFuncContr", "1"},
                             {"pDataInicialFerias", Date(2025, 12, 22)},
                             {"pDiasFerias", 15},
                             {"pDataPgto", Date(2025, 12, 19)}});

  EXPECT_EQ(
      QueryValue("SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 100"),
      Value(1500));
  EXPECT_EQ(receipts->DisplayText("DIASFERIAS"), "15,00");
  for (const char* name : {"DIASFERIAS", "DATAPGTO", "DESCADTO", "Datas Desconsiderar"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  // Closed fields do not stop the receipt from being calculated.
  EXPECT_THAT(Buttons(), Contains("Executar Cálculo"));
  EXPECT_TRUE(Screen().mainFormInFront);
}

TEST_F(VacationForm, InstalmentsTogetherPayWhatTheReceiptDid) {
  // Fifteen of the days fall after the year of granting, and are paid double.
  Show(1);
  // The year of granting ends on 28/02/2026. From 14/02 that leaves fifteen days inside it, and
  // the fifteen from 01/03 to 15/03 fall after it.
  TypeVacation(Date(2026, 2, 14), 30);
  form->Type("DATAPGTO", Date(2026, 2, 12));
  form->Type("PAGAADTO13", "1");
  Execute(form_action::kPost);
  PayInInstalments(1, Date(2026, 2, 14));

  // Both limits of the report are start dates, so the one day selects the vacation with its two
  // instalments.
  const test::Printout printout =
      Print("nPylRRReciboFeriasGraf", {"pDataInicialFerias=14/02/2026", "pDataFinalFerias=14/02/2026"});
  // Each instalment is 50 percent, and the second falls due a month after the first. Both keep the
  // end of the whole vacation.
  EXPECT_THAT(printout.Lines(kReceiptHeader, {"Step_1.DataPgto", "Step_1.Parcela", "Step_1.FimGozo"}),
              ElementsAre("12/02/2026|50|15/03/2026", "12/03/2026|50|15/03/2026"));
  // Half of 3.000,00, of its third and of 2.000,00; the first also advances 1.500,00 of the 13th salary.
  EXPECT_THAT(printout.Lines(kReceiptFooter, {"Step_1.TotalProventos"}), ElementsAre("4.500,00", "3.000,00"));

  // Has the fields set up again, now that instalments exist, which closes the payment date.
  receipts->ConfigurarCampo(&receipts->Fields().dataInicialFerias);
  EXPECT_FALSE(Enabled("DATAPGTO"));
  EXPECT_THAT([&] { PayInInstalments(1, Date(2026, 2, 14)); },
              ThrowsMessage<Exception>(HasSubstr("pagamento único")));
}

TEST_F(VacationForm, AReceiptThatHasBeenPaidOutIsNotPaidAgainInInstalments) {
  Sql("UPDATE DEBITOFOLHA SET DATABAIXA = '2025-07-04' WHERE CODIGOFUNCCONTR = 12");
  Show(12);
  EXPECT_THAT([&] { PayInInstalments(12, Date(2025, 7, 7)); },
              ThrowsMessage<Exception>(HasSubstr("já foi baixado")));
}

// The leave takes ten days, 01/09 to 10/09/2024. The period from 01/06/2024 would end on
// 31/05/2025 and now ends on 10/06, and the next one starts the day after and still lasts a year.
TEST_F(VacationForm, DeletingAReceiptPutsOffItsPeriodByTheUnpaidLeaves) {
  Sql(R"(INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT)
         VALUES (1, 12, '2024-09-01', '2024-09-10', 8))");
  Show(12);
  Execute(form_action::kDelete);

  Texts periods;
  const Cursor rows =
      ExecutarSQL("SELECT * FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 12 ORDER BY DATAINICIAL");
  for (const auto& row : *rows) periods.push_back(Format("%s a %s", {row["DataInicial"], row["DataFinal"]}));
  EXPECT_THAT(periods, ElementsAre("01/06/2024 a 10/06/2025", "11/06/2025 a 10/06/2026"));
}

// Lets contract 1 send its vacations: its head office has synchronisation on, and the name has
// blanks and an accent so that the key built from it can be checked.
class VacationSync : public VacationForm {
 protected:
  VacationSync() {
    Sql("UPDATE ESTAB SET STATUSSINCTAVI = 1 WHERE CODIGOESTAB = 1");
    Sql("UPDATE FUNCPESSOA SET NOMEFUNC = 'Fulano de Tál' WHERE CODIGOFUNCPESSOA = 1");
    SendTo(folder / "cloud.jsonl");
    Show(1);
  }

  // Changes a single setting in a copy of the environment and puts the copy in force, leaving the
  // other settings as they were.
  void SendTo(const std::filesystem::path& file) {
    Environment changed = environment;
    changed.globals["gArquivoSincronizacao"] = file.string();
    UseEnvironment(changed);
  }

  void PostNewReceipt(Date start = Date(2025, 10, 6)) {
    TypeVacation(start, 15);
    Execute(form_action::kPost);
  }

  // Reads the whole file, so the lines add up over a test. A file that was never written gives an
  // empty list.
  Texts Sent() const {
    std::ifstream in(folder / "cloud.jsonl");
    Texts lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(VacationSync, ANewReceiptAndANewPaymentDateAreSent) {
  PostNewReceipt();
  // The due date is the payment date proposed for the receipt. The key joins the contract and the
  // name in capitals without blanks, accent included.
  EXPECT_THAT(Sent(),
              ElementsAre(R"({"tipo":"Ferias_Decorrente","vencimento":"2025-10-03","inicio":"2025-10-06",)"
                          R"("empresa":1,"estabelecimento":1,"inscricao":"73.948.215/0001-02",)"
                          R"("referencia":"06/10/2025","automatico":true,"substituir":true,)"
                          R"("chave":"1_FULANODETÁL","concluido":true})"));
  EXPECT_THAT(user.progressTexts, Contains("Sincronizando Corvane Tavi (Férias), Aguarde..."));
  EXPECT_THAT(user.dialogs, IsEmpty());

  form->Type("DIASFERIAS", 16);
  Execute(form_action::kPost);
  // Still one line: a change of days alone is not sent, while a new payment date is, as the next
  // step shows.
  EXPECT_EQ(Sent().size(), 1u);

  form->Type("DATAPGTO", Date(2025, 10, 1));
  Execute(form_action::kPost);
  EXPECT_THAT(Sent(), ElementsAre(::testing::_, HasSubstr(R"("vencimento":"2025-10-01")")));
}

TEST_F(VacationSync, EachCompanyIsToldOfByItsHeadOfficeOnceAVacation) {
  const TnFerias ofCompany2{.codigoEmpresa = 2,
                            .codigoFuncContr = 7,
                            .nomeFunc = "Ana Luz",
                            .dataInicialFerias = Date(2025, 10, 6),
                            .dataPgto = Date(2025, 10, 3)};
  TnPylSincronizaTaviFerias queue;
  queue.Add(ofCompany2);
  // The same vacation again is not queued twice. The entry after it has the same contract number
  // but another company, so it counts, which makes two.
  queue.Add(ofCompany2);
  queue.Add({.codigoEmpresa = 1, .codigoFuncContr = 7, .nomeFunc = "Ana Luz"});
  EXPECT_EQ(queue.Count(), 2);

  queue.Sincronizar([](const InWebServiceTaviServicoDecorrente::Answer& /*answer*/) {});
  // Sending empties the queue, and the messages leave in the order in which they were added.
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_THAT(Sent(), ElementsAre(AllOf(HasSubstr(R"("empresa":2,"estabelecimento":1,)"
                                                  R"("inscricao":"86.204.731/0001-74")"),
                                        HasSubstr(R"("chave":"7_ANALUZ")")),
                                  HasSubstr(R"("empresa":1,"estabelecimento":1,)"
                                            R"("inscricao":"73.948.215/0001-02")")));
}

TEST_F(VacationSync, TheKeyLeavesOutEveryBlankOfTheName) {
  // Holds a leading space, a tab, a no-break space and a line end, yet has to give the same key as
  // the plain name. Bound as a parameter, so these characters reach the database as they are.
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET NOMEFUNC = :Name WHERE CODIGOFUNCPESSOA = 1",
                    {" Fulano\tde\u00A0T\u00E1l\r\n"});
  PostNewReceipt();
  EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("chave":"1_FULANODETÁL")")));
}

TEST_F(VacationSync, TheHeadOfficeDecidesWhetherAnythingIsSent) {
  // Turns the fixture's setting round: the head office is off and the other establishments are on,
  // and still nothing is sent.
  Sql("UPDATE ESTAB SET STATUSSINCTAVI = CASE WHEN CODIGOESTAB = 1 THEN 0 ELSE 1 END");
  PostNewReceipt();
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(VacationSync, AFailedSendingIsShownAndTheReceiptStays) {
  // The folder does not exist, so the file cannot be created. The failure ends in a dialog, and
  // the receipt is already stored.
  const auto unwritable = folder / "missing" / "cloud.jsonl";
  SendTo(unwritable);
  PostNewReceipt();
  EXPECT_THAT(user.dialogs,
              ElementsAre("Sincronização Corvane Tavi (Férias).\r\nNão foi possível gravar o arquivo:\r\n" +
                          unwritable.string()));
  EXPECT_TRUE(PegarTemRegistro("RECIBOFERIAS", "CODIGOFUNCCONTR = 1"));
}

TEST_F(VacationSync, AMissingOrWrongServiceIsNamed) {
  constexpr auto kGuid = InWebServiceTaviServicoDecorrente::kGuid;
  // Puts an empty entry in place of the service. Unlike a failed sending, this reaches the caller
  // of the post as an exception.
  const TContainerDependencia::Registration none(kGuid, nullptr);
  EXPECT_THAT([&] { PostNewReceipt(); },
              ThrowsMessage<Exception>(::testing::MatchesRegex(
                  "TContainerDependencia: Erro ao buscar Classe \".+\"\\. Verifique se a unit .*")));

  // This entry does create an object, but one that lacks the interface asked for, which gives a
  // different message. The second receipt starts on 10/11, well after the first one's fifteen days
  // from 06/10, so no overlap can interfere.
  const TContainerDependencia::Registration wrong(kGuid, std::make_unique<IInterface>);
  EXPECT_THAT([&] { PostNewReceipt(Date(2025, 11, 10)); },
              ThrowsMessage<Exception>("TContainerDependencia: Interface não suportada"));
}

}  // namespace
}  // namespace folha::vacation
