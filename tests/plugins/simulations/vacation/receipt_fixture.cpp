/*
 * Carries the receipt tests from typing to storing. Open replaces the module, Enter starts a
 * record and hands its fields to Set, Store sends the record to the database, and Shown reads it
 * back as text. Refusal turns an exception from a step into text that a test can compare.
 */
#include "tests/plugins/simulations/vacation/receipt_fixture.h"

namespace folha::vacation {

ReceiptTest::ReceiptTest() {
  application.LoadPlugin("VacationSimulationReport");
  Open();
}

void ReceiptTest::Open(int contract, std::string_view instance) {
  // The form is built over the module, so it goes first; the messages are cleared last, so those
  // of opening do not count.
  form.reset();
  DestruirDMDefinitivo(receipts);
  contract_ = contract;
  receipts = CriarDM<TnPylDMReciboFerias>("TnPylDMReciboFerias", instance);
  receipts->Open({{"CodigoEmpresa", 1}, {"CodigoFuncContr", contract}});
  user.dialogs.clear();
  user.questions.clear();
}

void ReceiptTest::Enter(const TParams& fields) {
  Record().Append();
  Set({{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contract_}});
  // The contract may have proposed another start already, so this one replaces it unless the test
  // names its own.
  if (!fields.Find("DATAINICIALFERIAS")) Record().Set("DATAINICIALFERIAS", Day("06/10/2025"));
  Set(fields);
}

void ReceiptTest::Set(const TParams& fields) {
  Record().Edit();
  for (const auto& [name, value] : fields) Record().Set(name, value);
}

void ReceiptTest::Store() {
  Record().Post();
  // Failures come back as a count, and throwing lets StoreRefusal report them.
  if (receipts->ApplyUpdates() > 0) throw EDatabaseError(receipts->ErrorText());
}

std::string ReceiptTest::Refusal(const std::function<void()>& step) {
  try {
    step();
  } catch (const EnField& refusal) {
    return refusal.FieldName() + ": " + refusal.what();
  } catch (const EAbort&) {
    return "abort";
  } catch (const Exception& refusal) {
    return refusal.what();
  }
  return {};
}

std::string ReceiptTest::StoreRefusal() {
  return Refusal([this] { Store(); });
}

void RefuseNewRows(const test::TestDatabase& database, std::string_view table) {
  // The names of the function and the trigger are fixed, so a database can take this for one
  // table.
  if (database.Location().starts_with("postgresql")) {
    database.Get().ExecuteScript(
        Format("CREATE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
               "'BEGIN RAISE EXCEPTION ''recusado''; END';"
               "CREATE TRIGGER refused BEFORE INSERT ON %s FOR EACH ROW EXECUTE FUNCTION refuse_row()",
               {table}));
  } else {
    // A trigger's body has statements of its own, so it cannot go through a script.
    ExecutarSQLDireto(Format(
        "CREATE TRIGGER refused BEFORE INSERT ON %s BEGIN SELECT RAISE(ABORT, 'recusado'); END", {table}));
  }
}

std::string ReceiptTest::Shown(std::string_view fields) {
  test::Texts texts;
  for (const Value& value : Record().FieldValues(fields)) texts.push_back(value.AsString());
  return Join(texts, "|");
}

}  // namespace folha::vacation
