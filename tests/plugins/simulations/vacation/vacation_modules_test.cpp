/*
 * Creates the data modules of the vacation plugin by name, against a test database, and checks
 * their menu entries, totals, detail forms and validation. The plugin is loaded first, because
 * CriarDM knows the names just while the library is loaded. Most tests then write rows by SQL and
 * read them back through the module. The refusal tests vary a valid row case by case and finally
 * store it unchanged, which shows that each refusal came from the change.
 */
#include "platform/data/form/screen.h"
#include "plugins/simulations/vacation/events/nPylDMFeriasEvento_U.h"
#include "tests/support/host_fixture.h"

namespace folha::vacation {
namespace {

using test::Texts;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

// The menu test expects its entries in this order, so a new class needs its caption at the same
// place there.
constexpr const char* kClasses[] = {"TnPylDMReciboFeriasBase", "TnPylDMFeriasEvento", "TnPylDMFuncEstabil",
                                    "TnPylDMReciboFerias"};

// Leaves the new row in edit state; the caller posts it, applies it or cancels it. Names are taken
// from the usual row, so a change to a field that the usual row lacks would be ignored.
void Append(TnClientDataSet& rows, const TParams& usual, const TParams& changes = {}) {
  rows.Append();
  for (const auto& [name, value] : usual) rows.Set(name, changes.Find(name) ? changes[name] : value);
}

class VacationLibrary : public test::HostTest {};

TEST_F(VacationLibrary, ItsModulesAreKnownOnlyWhileItIsLoaded) {
  {
    // A second application with a scope of its own: its end unloads the plugin, while the
    // fixture's application, which never loads it, lives on.
    host::Application other(application.Installed(), database.Get());
    other.LoadPlugin("VacationSimulationReport");
    TnActionList menu;
    for (const char* name : kClasses) {
      // Each module is asked twice, once per suite, yet the list below has one entry for each.
      CriarDM<FormModule>(name)->GerarPrincAction(menu, {SuiteModule::Tax}, {});
      CriarDM<FormModule>(name)->GerarPrincAction(menu, {SuiteModule::Payroll}, {});
    }
    Texts entries;
    for (const TnAction& action : menu) entries.push_back(action.name + ": " + action.caption);
    EXPECT_THAT(entries, ElementsAre("actTnPylDMReciboFeriasBase: Recibo de Férias Base",
                                     "actTnPylDMFeriasEvento: Eventos",
                                     "actTnPylDMFuncEstabil: Estabilidades - Históricos",
                                     "actTnPylDMReciboFerias: Recibo Normal / Coletiva"));
    // Having the plugin loaded does not make every name known: this one is refused even now.
    EXPECT_THROW(CriarDM("TnPylDMCDSDataInicial"), Exception);
  }
  for (const char* name : kClasses) EXPECT_THROW(CriarDM(name), Exception) << name;
}

/// Contract 12 has a receipt from 07/07/2025, whose events each test states.
class VacationEvents : public test::HostTest {
 protected:
  // Contract 12's stored events are deleted so that the totals and row counts come from the test's
  // own rows.
  VacationEvents() {
    application.LoadPlugin("VacationSimulationReport");
    events = CriarDM<TnPylDMFeriasEvento>("TnPylDMFeriasEvento");
    Sql("DELETE FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 12");
  }

  // The key is fixed to the receipt that WebTotals asks for; a change to either date must be made
  // in both.
  void Store(int event, double base, double value) {
    ExecutarSQLDireto(R"(
        INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, CODIGOEVENTO,
                                  BASEEVENTO, VALOREVENTO)
        VALUES (1, 12, '2024-06-01', '2025-07-07', :Event, :Base, :Amount))",
                      {event, base, value});
  }

  // Ten events, chosen so that each filter has something to drop: 103 has no value, 921 is neither
  // earning nor deduction, and 5020 to 5023 carry totals, with the number of dependants in the
  // base of 5020.
  void StoreCalculatedReceipt() {
    Store(100, 0, 3000);
    Store(103, 0, 0);
    Store(110, 0, 1000);
    Store(901, 3000, 250);
    Store(911, 2750, 20);
    Store(921, 0, 100);
    Store(5020, /*dependants*/ 2, 3730);
    Store(5021, 0, 3000);
    Store(5022, 0, 1000);
    Store(5023, 0, 270);
  }

  std::string WebTotals() {
    return events->GetValoresTotalizadoresCloudAjax(1, 12, Date(2024, 6, 1), Date(2025, 7, 7), 1);
  }

  ModuleHandle<TnPylDMFeriasEvento> events;
};

TEST_F(VacationEvents, TheWebFormGetsTheFiveTotals) {
  UseModes({.cloud = true});
  // A receipt without events gives five zeros, not an empty text.
  EXPECT_EQ(WebTotals(), "0,00;0,00;0,00;0,00;0,00");

  // The income-tax base is 2.750,00 less 100,00 and twice 189,59.
  StoreCalculatedReceipt();
  EXPECT_EQ(WebTotals(), "2.270,82;3.000,00;4.000,00;270,00;3.730,00");
  // 400,00 less 100,00 and 379,18 would be -79,18; a negative base is given as zero.
  Sql("UPDATE FERIASEVENTO SET BASEEVENTO = 400 WHERE CODIGOEVENTO = 911");
  EXPECT_THAT(WebTotals(), ::testing::StartsWith("0,00;3.000,00"));

  // Of the ten rows, 103 falls out for its zero value and 5020 to 5023 do not count as items.
  events->Open({{"CodigoFuncContr", 12}});
  EXPECT_EQ(events->DataSet().RecordCount(), 5) << "only the items with a value";

  // The totals need the receipt's payment date. This comes last because it clears the date of
  // every receipt.
  Sql("UPDATE RECIBOFERIAS SET DATAPGTO = NULL");
  EXPECT_THAT([&] { WebTotals(); }, ThrowsMessage<Exception>("Falha ao buscar data pagamento recibo."));
}

TEST_F(VacationEvents, ABrokenLookupIsReportedAndTheTotallingGoesOn) {
  Store(5020, 0, 3730);
  // For the rest of the test a bare module answers to this name, so the search by event and
  // structure fails. It costs one dialog, and the total from 5020 still arrives.
  const ModuleRegistration broken("TnPylDCEvento", MakeModule<TnDM>);
  EXPECT_EQ(WebTotals(), "0,00;0,00;0,00;0,00;3.730,00");
  EXPECT_THAT(user.dialogs, ElementsAre(AllOf(HasSubstr("Há problema de configuração no módulo: "),
                                              HasSubstr("(CodigoEvento, CodigoEstrut)Msg Original: "))));
}

TEST_F(VacationEvents, AsADetailItShowsTheItemsAndTotalsOfTheCurrentReceipt) {
  StoreCalculatedReceipt();
  const auto receipts = CriarDM<FormModule>("TnPylDMReciboFerias");
  receipts->Open({{"CodigoEmpresa", 1}});
  const RecordForm form(*receipts);
  RecordForm& detail = *receipts->DetailForms().at(0);

  // Moving the master is enough: the detail is read below without being reopened.
  ASSERT_TRUE(receipts->DataSet().Locate("CodigoFuncContr", {12}));
  Texts lines;
  for (const auto& row : *detail.Body().rows) {
    lines.push_back(Format("%d|%s|%s", {row["CodigoEvento"], row["Proventos"], row["Descontos"]}));
  }
  // 921 has a value of 100,00 and is therefore listed, but with both columns blank.
  EXPECT_THAT(lines, ElementsAre("100|3000|", "110|1000|", "901||250", "911||20", "921||"));
  EXPECT_EQ(detail["Total Base IRRF"].text, "2.270,82");
  EXPECT_EQ(detail["Total Líquido"].text, "3.730,00");

  ASSERT_TRUE(receipts->DataSet().Locate("CodigoFuncContr", {14}));
  EXPECT_NE(detail["Total Líquido"].text, "3.730,00");
  // The first run swaps the rows shown for another set, still of contract 14; the second brings
  // back the module's own.
  detail.Actions()["DetalharProfessores"].Execute();
  EXPECT_EQ((*detail.Body().rows)["CodigoFuncContr"].AsInteger(), 14);
  EXPECT_NE(detail.Body().rows->FindField("CodigoProfTipoAula"), nullptr);
  detail.Actions()["DetalharProfessores"].Execute();
  EXPECT_EQ(detail.Body().rows, &detail.Module().DataSet());
}

TEST_F(VacationEvents, OnlyAnImportAddsOneAndItMustBeValid) {
  events->Open();
  // The refusal comes at Append, before any field is filled, and leaves no half-open row behind.
  EXPECT_THROW(events->DataSet().Append(), EAbort);
  EXPECT_FALSE(events->DataSet().IsEditing());

  // Makes event 120 inactive for company 1, for the last refused case.
  Sql("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, INATIVO) VALUES (1, 120, '1')");
  events->Flags().importing = true;
  const TParams usual{{"CODIGOEMPRESA", 1},
                      {"CODIGOFUNCCONTR", 12},
                      {"DATAINICIAL", Date(2024, 6, 1)},
                      {"DATAINICIALFERIAS", Date(2025, 7, 7)},
                      {"SEQRECIBOFERIAS", 1},
                      {"CODIGOEVENTO", 100},
                      {"BASEEVENTO", 0},
                      {"REFEREVENTO", 30},
                      {"VALOREVENTO", 3000}};
  // Cases with two wrong fields fix the order of the checks: company before event, event before
  // contract.
  const std::pair<TParams, const char*> kRefused[] = {
      {{{"CODIGOEMPRESA", 0}, {"CODIGOEVENTO", 0}}, "Código da Empresa inválido!"},
      {{{"CODIGOEVENTO", 0}, {"CODIGOFUNCCONTR", 0}}, "Código do Evento Inválido!"},
      {{{"CODIGOFUNCCONTR", 0}}, "Código de Contrato Inválido!"},
      {{{"DATAINICIAL", Value()}}, "Data Inicial não pode ser vazia!"},
      {{{"DATAINICIALFERIAS", Value()}}, "Data Inicial das Férias não pode ser vazia!"},
      {{{"CODIGOEVENTO", 120}}, "Status Inativo"},
  };
  for (const auto& [changes, message] : kRefused) {
    Append(events->DataSet(), usual, changes);
    EXPECT_THAT([&] { events->DataSet().Post(); }, ThrowsMessage<Exception>(HasSubstr(message)));
    // A refused Post leaves the row in edit state, so it is dropped before the next Append.
    events->DataSet().Cancel();
  }
  Append(events->DataSet(), usual);
  // The row was not posted, so ApplyUpdates has to do that too.
  ASSERT_EQ(events->ApplyUpdates(), 0) << events->ErrorText();
  // The usual row does not state ORIGEMDADO; the 2 is filled in on the way to the table.
  EXPECT_EQ(QueryValue("SELECT ORIGEMDADO FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 12"), Value(2));
}

/// Contract 1 was admitted on 01/03/2023.
class StabilityHistory : public test::HostTest {
 protected:
  StabilityHistory() {
    application.LoadPlugin("VacationSimulationReport");
    history = CriarDM<FormModule>("TnPylDMFuncEstabil");
    // Contract 1 gets three separate periods, with gaps between them; contract 15 shares the dates
    // of the last one.
    Sql(R"(INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL,
                                    CODIGOMOTIVO)
           VALUES (1, 1, '2024-01-01', '2024-01-31', 1, 1), (1, 1, '2025-01-15', '2025-03-31', 1, 1),
                  (1, 1, '2025-06-01', '2025-06-30', 1, 1), (1, 15, '2025-06-01', '2025-06-30', 1, 1))");
  }

  ModuleHandle<FormModule> history;
};

TEST_F(StabilityHistory, ASelectionFromADateListsTheRowInForceOfThoseStillEmployed) {
  // The start filter reaches back to the row in force on its date: 15/01/2025 to 31/03/2025 covers
  // 01/03/2025 and is listed, January 2024 is over and is not. The dismissal filter drops contract
  // 15.
  history->Open({{"CodigoEmpresa", 1},
                 {"DataDem_MAIORIGUAL", Date(2025, 10, 1)},
                 {"DATAINICIAL_MAIORIGUAL", Date(2025, 3, 1)}});
  Texts rows;
  for (const auto& row : history->DataSet()) {
    rows.push_back(Format("%d %s", {row["CodigoFuncContr"], row["DataInicial"]}));
  }
  EXPECT_THAT(rows, ElementsAre("1 15/01/2025", "1 01/06/2025"));
}

TEST_F(StabilityHistory, ARowMustBeCompleteFollowTheAdmissionAndOverlapNoOther) {
  // Starts on the very day of admission, which is allowed; the refused case starts one day
  // earlier.
  const TParams usual{
      {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},           {"DATAINICIAL", Date(2023, 3, 1)},
      {"CODIGOESTABIL", 1}, {"DATAFINAL", Date(2023, 3, 31)}, {"CODIGOMOTIVO", 1}};
  // The last case ends on the day the stored period of January 2024 begins: one shared day is
  // already an overlap. The second shows that the kind is checked before the contract.
  const std::pair<TParams, const char*> kRefused[] = {
      {{{"CODIGOEMPRESA", 0}}, "Código da Empresa inválido!"},
      {{{"CODIGOESTABIL", 0}, {"CODIGOFUNCCONTR", 0}}, "Código da Estabilidade Inválido!"},
      {{{"CODIGOFUNCCONTR", 0}}, "Código de Contrato Inválido!"},
      {{{"CODIGOMOTIVO", 0}}, "Código do Motivo Inválido!"},
      {{{"DATAFINAL", Date(2023, 2, 28)}}, "Data final não pode ser menor"},
      {{{"DATAINICIAL", Value()}}, "Data Inicial não pode ser vazia!"},
      {{{"DATAINICIAL", Date(2023, 2, 28)}}, "maior que a data de admissão"},
      {{{"DATAFINAL", Date(2024, 1, 1)}}, "já possui estabilidade de 01/01/2024"},
  };
  history->Open();
  TnClientDataSet& rows = history->DataSet();
  for (const auto& [changes, message] : kRefused) {
    Append(rows, usual, changes);
    EXPECT_THAT([&] { rows.Post(); }, ThrowsMessage<Exception>(HasSubstr(message)));
    rows.Cancel();
  }
  Append(rows, usual);
  EXPECT_EQ(history->ApplyUpdates(), 0);

  // The longer period still covers the dates under which the row itself is now stored, so the
  // overlap check must leave that row out.
  rows.Edit();
  rows.Set("DATAFINAL", Date(2023, 4, 30));
  EXPECT_EQ(history->ApplyUpdates(), 0) << "a row does not overlap itself";
}

TEST_F(StabilityHistory, AsADetailItHidesTheContractAndOffersOnlyTheCompanysKinds) {
  // Kind 71 has no company and is open to all; 72 belongs to another company than contract 1.
  Sql("INSERT INTO ESTABILIDADE VALUES (71, 'De todas', NULL), (72, 'Da empresa 2', 2)");
  history->Open({{"CodigoFuncContr", 1}});
  const auto form = ShowDetalhe("TnPylDMFuncEstabil", "CODIGOEMPRESA;CODIGOFUNCCONTR", *history, "Detalhe");

  EXPECT_FALSE((*form)["CODIGOFUNCCONTR"].visible);
  // Execute answers false: a row cannot be deleted from this form.
  EXPECT_FALSE(form->Actions()[form_action::kDelete].Execute());
  EXPECT_NO_THROW(form->Type("CODIGOESTABIL", 71));
  EXPECT_THROW(form->Type("CODIGOESTABIL", 72), EnField);
}

}  // namespace
}  // namespace folha::vacation
