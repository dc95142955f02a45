/*
 * Checks data modules from their creation by class name to the writing of their changes. A module
 * opens rows into its data set, changes stay there until ApplyUpdates, and that call writes them
 * all or none and returns the number of errors. TnDMItem records in a log when its hooks run, and
 * TnDMGrupo has a table whose constraints provoke the database's refusals. The modules work over
 * the connection that ScratchDatabaseTest sets up.
 */
#include "platform/data/data_module.h"
#include "platform/data/process_module.h"
#include "tests/platform/data/scratch_fixture.h"

namespace folha {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TnDMItem : public TnDMClientDataSet {
 public:
  TnDMItem()
      : TnDMClientDataSet({.table = "Item",
                           .fields = {{"Codigo", ValueType::Integer, true, {}, {}, {"Item", "Codigo"}},
                                      {"Nome", ValueType::Text},
                                      {.name = "Dobro", .calculation = [this] { return Doubled(); }}}}) {}

  std::string ChavePrimaria() const override { return "Codigo"; }

  void ConfigurarAutoValor(TField* sender) override {
    log.push_back("changed " + sender->FieldName());
    // A row that already has a name keeps it; otherwise code 5 gives "item 5".
    if (DataSet()["Nome"].IsNull()) DataSet().Set("Nome", "item " + sender->AsString());
  }

  std::vector<std::string> log;

 private:
  Value Doubled() const { return 2 * DataSet()["Codigo"].AsInteger(); }

  // Stops a row as it is posted, before anything reaches the database: appending code 13 throws.
  void ValidarDado() override {
    if (DataSet()["Codigo"] == 13) throw EnField(DataSet().FieldByName("Codigo"), "azar");
  }

  void AfterUpdateRecord(const RowUpdate& row) override {
    // An inserted row has no old value, which leaves the end of the text blank: "wrote 5 over ".
    log.push_back(Format("wrote %s over %s", {row["Codigo"], row.OldValue("Codigo")}));
  }
};

class ModuleTest : public test::ScratchDatabaseTest {
 protected:
  // Must be declared before the handle, because members are built in order and CriarDM finds the
  // class by its registered name. The odd case of "TNDMITEM" shows that case does not matter
  // there.
  const ModuleRegistration registration{"TnDMItem", MakeModule<TnDMItem>};
  ModuleHandle<TnDMItem> module = CriarDM<TnDMItem>("TNDMITEM", "Teste");
  TnClientDataSet& items = module->DataSet();
};

TEST_F(ModuleTest, AClassAndInstanceNameOneModuleWhileItLives) {
  // The name is the class without its first T, followed by the instance.
  EXPECT_EQ(module->Name(), "nDMItemTeste");
  EXPECT_EQ(&*CriarDM<TnDMItem>("TnDMItem", "Teste"), &*module);
  // This handle is a temporary and the module ends with the statement, so the next line gets a new
  // one with an empty log.
  CriarDM<TnDMItem>("TnDMItem")->log.push_back("ends with its handle");
  EXPECT_THAT(CriarDM<TnDMItem>("TnDMItem")->log, IsEmpty());

  DestruirDM("TnDMItem", "never created");
  EXPECT_TRUE(module);
  // Destroys the module although a handle to it is still held; that handle then throws when it is
  // dereferenced.
  DestruirDM("TnDMItem", "Teste");
  EXPECT_THROW(*module, Exception);
  EXPECT_THROW(CriarDM("TnDMOutro"), Exception);
  // The class is registered, but it is not of the type asked for.
  EXPECT_THROW(CriarDM<TnDMPowerParam>("TnDMItem"), Exception);
}

TEST_F(ModuleTest, PostedChangesReachTheTableWhenApplied) {
  for (const int code : {1, 2, 3}) Insert(code);
  // The suffix means "greater than or equal", so the module holds rows 2 and 3 and never sees row
  // 1.
  module->Open({{"Codigo_MAIORIGUAL", 2}});
  // With row 2 gone the data set stands on row 3, which the edit turns into 4.
  items.Delete();
  items.Edit();
  items.Set("Codigo", 4);
  // Appending posts the open edit first: the change to 4 is written below without a Post of its
  // own.
  items.AppendRecord({5});
  EXPECT_EQ(items["Dobro"], 10);
  EXPECT_THAT(Codes(), ElementsAre(1, 2, 3));

  EXPECT_EQ(module->ApplyUpdates(), 0);
  EXPECT_THAT(Codes(), ElementsAre(1, 4, 5));
  EXPECT_EQ(module->EdFindValueDataSetLookup("Codigo", "Nome"), "item 5");
  // The first two entries come from setting 4 and appending 5, and the rest from the writing: the
  // deletion, then the change, then the new row.
  EXPECT_THAT(module->log, ElementsAre("changed Codigo", "changed Codigo", "wrote 2 over 2", "wrote 4 over 3",
                                       "wrote 5 over "));

  Insert(6);
  // Reads again under the condition of the Open, which now finds 4, 5 and 6, and stays on the row
  // it was on.
  AtualizarDM("TnDMItem");
  EXPECT_EQ(items.RecordCount(), 3);
  EXPECT_EQ(items["Codigo"], 5);
}

TEST_F(ModuleTest, AFailedApplyWritesNothingAndCanBeRepeated) {
  Insert(2);
  module->Open();
  EXPECT_THROW(items.AppendRecord({13}), EnField);
  // The refused row is still being edited, and has to be dropped before the next is appended.
  items.Cancel();
  items.AppendRecord({1});
  items.AppendRecord({2});

  EXPECT_EQ(module->ApplyUpdates(), 1);
  EXPECT_NE(module->ErrorText(), "");
  // Code 1 would have fitted, but it is undone along with the repeated code 2.
  EXPECT_THAT(Codes(), ElementsAre(2));

  ExecutarSQLDireto("DELETE FROM ITEM");
  // The changes were kept after the failure, so with the obstacle gone the same call writes both.
  EXPECT_EQ(module->ApplyUpdates(), 0);
  EXPECT_THAT(Codes(), ElementsAre(1, 2));
}

/// Groups of items, whose own constraints refuse what the module lets through.
class TnDMGrupo : public TnDMClientDataSet {
 public:
  TnDMGrupo()
      : TnDMClientDataSet({.table = "Grupo",
                           .caption = "Grupo de Itens",
                           .fields = {{"Codigo", ValueType::Integer, true, "Código"},
                                      {"Nome", ValueType::Text, false, "Nome do Grupo"},
                                      {"Pai", ValueType::Integer}}}) {}

  std::string ChavePrimaria() const override { return "Codigo"; }
};

TEST_F(ModuleTest, ARowThatTheDatabaseRefusesIsNamedAndWhyIsSaid) {
  // Each rule here is broken by one case below. Row 3 has row 1 as its PAI, which is what prevents
  // the deletion of row 1.
  database.Get().ExecuteScript(R"(
      CREATE TABLE GRUPO (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL,
                          PAI INTEGER REFERENCES GRUPO, CONSTRAINT nome_curto CHECK (LENGTH(NOME) <= 5));
      INSERT INTO GRUPO VALUES (1, 'um', NULL);
      INSERT INTO GRUPO VALUES (3, 'tres', 1))");
  const struct {
    const char* name;
    std::function<void(TnClientDataSet&)> change;
    const char* said;
  } kCases[] = {
      {"a repeated key",
       [](TnClientDataSet& rows) {
         rows.AppendRecord({1, "outro"});
       },
       "Grupo de Itens (Código 1): já existe um registro com essa chave."},
      {"a reference to no row",
       [](TnClientDataSet& rows) {
         rows.AppendRecord({2, "dois", 99});
       },
       "Grupo de Itens (Código 2): refere-se a um cadastro que não existe."},
      {"a row that others refer to",
       [](TnClientDataSet& rows) {
         rows.Locate("Codigo", {1});
         rows.Delete();
       },
       "Grupo de Itens (Código 1): não pode ser excluído, pois há registros que dependem dele."},
      {"a required column", [](TnClientDataSet& rows) { rows.AppendRecord({2}); },
       "Grupo de Itens (Código 2): o campo Nome do Grupo é obrigatório."},
      {"a rule",
       [](TnClientDataSet& rows) {
         // Eight letters, where nome_curto allows five.
         rows.AppendRecord({2, "comprido"});
       },
       "Grupo de Itens (Código 2): os valores não atendem à regra nome_curto."},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.name);
    // A new module for each case, since a refused change stays pending and would fail again in the
    // next.
    TnDMGrupo groups;
    // The condition holds for both rows, and brings in the row 1 that one case deletes.
    groups.Open({{"Codigo_MAIORIGUAL", 0}});
    each.change(groups.DataSet());
    EXPECT_EQ(groups.ApplyUpdates(), 1);
    EXPECT_EQ(groups.ErrorText(), each.said);
  }

  // Any other failure is told in the database's words.
  database.Get().ExecuteScript("DROP TABLE GRUPO");
  TnDMGrupo groups;
  // Opened without conditions, the module must manage without the table, so that the failure comes
  // from ApplyUpdates.
  groups.Open();
  groups.DataSet().AppendRecord({4, "quatro"});
  EXPECT_EQ(groups.ApplyUpdates(), 1);
  EXPECT_THAT(groups.ErrorText(), ::testing::StartsWith("Erro no banco de dados: "));
}

}  // namespace
}  // namespace folha
