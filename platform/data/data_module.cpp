/*
 * Loads rows of one table into a data set, lets a derived class react to edits, and writes the
 * posted changes back in one transaction. Open builds the SELECT from the table's definition and
 * the selection; from then on the data set's row changes collect in `pending_`, which ApplyUpdates
 * writes in order and shortens only on success. Hooks and field reactions share `inHook_`: while
 * it is raised, assignments start no further reactions. A constraint that the database finds
 * broken becomes a message naming the record.
 */
#include "platform/data/data_module.h"

#include <algorithm>
#include <utility>

#include "platform/core/raised_flag.h"
#include "platform/data/sql.h"
#include "platform/data/transaction.h"

namespace folha {
namespace {

constexpr std::string_view kFromValueOn = "_MAIORIGUAL";

/// The values of a row that belong in the table, by column name.
TParams StoredColumns(const std::vector<FieldDef>& fields, const Values& row) {
  TParams columns;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (!fields[i].calculation) columns.Set(fields[i].name, row[i]);
  }
  return columns;
}

// The suffix is matched in either case. It is cut from the column but stays in the parameter's
// name, so one selection can hold both Data and Data_MAIORIGUAL with separate values.
std::string SelectionTerm(const std::string& table, const std::string& name) {
  if (!UpperCase(name).ends_with(kFromValueOn)) return table + "." + name + "=:" + name;
  return table + "." + name.substr(0, name.size() - kFromValueOn.size()) + ">=:" + name;
}

}  // namespace

std::string RefusalMessage(std::string_view record, const EConstraintError& refusal, bool deleting,
                           std::string_view column, bool ownTable) {
  using enum EConstraintError::Kind;
  // A hook may write other tables for the record; a refusal there names the table.
  const std::string other = ownTable ? "" : " em " + UpperCase(refusal.table());
  switch (refusal.kind()) {
    case Key:
      return ownTable ? Format("%s: já existe um registro com essa chave.", {record})
                      : Format("%s: já existe%s um registro com a mesma chave.", {record, other});
    case Reference:
      return deleting ? Format("%s: não pode ser excluído, pois há registros que dependem dele.", {record})
                      : Format("%s: refere-se a um cadastro que não existe.", {record});
    case Required:
      return column.empty() ? Format("%s: falta um valor obrigatório%s.", {record, other})
                            : Format("%s: o campo %s%s é obrigatório.", {record, column, other});
    case Rule:
      return refusal.object().empty()
                 ? Format("%s: o banco de dados recusou os valores%s.", {record, other})
                 : Format("%s: os valores não atendem à regra %s%s.", {record, refusal.object(), other});
  }
  return refusal.what();
}

TnDMClientDataSet::TnDMClientDataSet(TableDef table) : table_(std::move(table)), dataSet_(table_.fields) {
  dataSet_.Close();
  InstallHooks();
}

TnDMClientDataSet::~TnDMClientDataSet() = default;

void TnDMClientDataSet::InstallHooks() {
  const auto hook = [this](void (TnDMClientDataSet::*member)()) {
    return [this, member] {
      const RaisedFlag inHook(inHook_);
      (this->*member)();
    };
  };
  dataSet_.BeforeOpen = hook(&TnDMClientDataSet::BeforeOpen);
  dataSet_.AfterScroll = hook(&TnDMClientDataSet::AfterScroll);
  dataSet_.AfterInsert = hook(&TnDMClientDataSet::AfterInsert);
  dataSet_.AfterEdit = hook(&TnDMClientDataSet::AfterEdit);
  dataSet_.BeforePost = hook(&TnDMClientDataSet::BeforePost);
  dataSet_.AfterPost = hook(&TnDMClientDataSet::AfterPost);
  dataSet_.AfterCancel = hook(&TnDMClientDataSet::AfterCancel);
  dataSet_.BeforeDelete = hook(&TnDMClientDataSet::BeforeDelete);
  dataSet_.AfterDelete = hook(&TnDMClientDataSet::AfterDelete);
  dataSet_.OnFieldChange = [this](TField& field) { FieldChanged(field); };
  // Without a table no row changes are collected, so `pending_` stays empty and ApplyUpdates has
  // nothing to write.
  if (table_.table.empty()) return;
  dataSet_.OnRowChange = [this](const Values& before, const Values& after) {
    pending_.emplace_back(StoredColumns(table_.fields, before), StoredColumns(table_.fields, after));
  };
}

void TnDMClientDataSet::RunAsHook(const std::function<void()>& step) {
  const RaisedFlag inHook(inHook_);
  step();
}

void TnDMClientDataSet::FieldChanged(TField& field) {
  if (inHook_) return;
  const RaisedFlag inHook(inHook_);
  // The new value can be refused before anything is derived from it: if ConfigurarCampo throws, no
  // values are proposed.
  ConfigurarCampo(&field);
  ConfigurarAutoValor(&field);
}

void TnDMClientDataSet::Open(const TParams& selection) {
  selection_ = selection;
  pending_.clear();
  dataSet_.Close();
  dataSet_.SetIndexFieldNames(ChavePrimaria());
  if (selection_.IsEmpty()) {
    dataSet_.BeforeOpen();
    dataSet_.EmptyDataSet();
  } else {
    dataSet_.SetCommandText(PrepararSQL(selection_));
    dataSet_.Open(selection_);
  }
}

void TnDMClientDataSet::Refresh() {
  if (dataSet_.State() != DataSetState::Browse || !pending_.empty() || selection_.IsEmpty()) return;
  const std::string key = ChavePrimaria();
  const Values current = dataSet_.FieldValues(key);
  dataSet_.Open(selection_);
  dataSet_.Locate(key, current);
}

SqlFragment TnDMClientDataSet::PrepararSQL(const TParams& selection) const {
  std::vector<std::string> columns;
  for (const FieldDef& field : table_.fields) {
    // NULL holds the place of a calculated field, so column i of the result still belongs to field
    // i.
    columns.push_back(field.calculation ? "NULL AS " + field.name : field.name);
  }
  std::vector<std::string> terms;
  for (const TParams::Item& item : selection) terms.push_back(SelectionCondition(item.name));
  SqlFragment sql = Format("SELECT %s FROM %s WHERE ", {Join(columns, ", "), table_.table});
  // WHERE is already written, so a condition or a term must follow; Open ensures that by calling
  // this only with a selection. For table Cargo, the condition "Ativo=1" and a selection by
  // Empresa give "WHERE (Ativo=1) AND Cargo.Empresa=:Empresa".
  if (!table_.condition.IsEmpty()) sql += "(" + table_.condition + ")" + (terms.empty() ? "" : " AND ");
  return sql + Join(terms, " AND ");
}

std::string TnDMClientDataSet::SelectionCondition(const std::string& name) const {
  return SelectionTerm(table_.table, name);
}

int TnDMClientDataSet::ApplyUpdates() {
  // A row still being edited is posted first, so that it is among the changes. This stands outside
  // the try: an exception from Post reaches the caller instead of being counted as an error.
  if (dataSet_.IsEditing()) dataSet_.Post();
  errorText_.clear();
  int errors = 0;
  try {
    WritePending();
  } catch (const Exception& failure) {
    errorText_ = failure.what();
    ++errors;
  }
  AfterApplyUpdates();
  return errors;
}

void TnDMClientDataSet::CancelUpdates() {
  // Refresh declines to load while changes are pending, so they must be cleared first.
  pending_.clear();
  if (selection_.IsEmpty()) return dataSet_.EmptyDataSet();
  Refresh();
}

void TnDMClientDataSet::WritePending() {
  if (pending_.empty()) return;
  Transaction transaction;
  // A copy, since a hook may post further rows; they wait for the next ApplyUpdates.
  const std::vector<RowUpdate> rows = pending_;
  for (const RowUpdate& row : rows) {
    try {
      // A constraint error raised in either hook is reworded too; other exceptions pass on
      // unchanged. Both kinds skip the commit and the erase below, so the changes stay pending.
      BeforeUpdateRecord(row);
      row.WriteTo(table_.table, ChavePrimaria());
      AfterUpdateRecord(row);
    } catch (const EConstraintError& refusal) {
      throw EDatabaseError(RefusalOf(row, refusal));
    }
  }
  transaction.Commit();
  // With 3 rows copied and one more posted by a hook, the first 3 go and the fourth stays. The
  // minimum matters when a hook has shortened the list, as Open and CancelUpdates do by clearing
  // it.
  pending_.erase(pending_.begin(), pending_.begin() + std::min(std::ssize(rows), std::ssize(pending_)));
}

std::string TnDMClientDataSet::RefusalOf(const RowUpdate& row, const EConstraintError& refusal) const {
  const auto labelOf = [this](std::string_view column) {
    const TField* field = dataSet_.FindField(column);
    return field ? field->DisplayLabel() : std::string(column);
  };
  std::vector<std::string> key;
  for (const std::string& column : Split(ChavePrimaria(), ';')) {
    key.push_back(labelOf(column) + " " + row[column].AsString());
  }
  const std::string record =
      Format("%s (%s)", {table_.caption.empty() ? table_.table : table_.caption, Join(key, ", ")});
  // A refusal that names no table is taken as this table's own. Only an own column is given its
  // field's label, since another table may use the same column name for something else.
  const bool ownTable = refusal.table().empty() || SameText(refusal.table(), table_.table);
  return RefusalMessage(record, refusal, row.Kind() == UpdateKind::Delete,
                        ownTable ? labelOf(refusal.object()) : refusal.object(), ownTable);
}

Value TnDMClientDataSet::EdFindValueDataSetLookup(std::string_view field, std::string_view column) const {
  const FieldLookup& lookup = dataSet_.FieldByName(field).Definition().lookup;
  if (lookup.table.empty()) throw EDatabaseError(Format("O campo '%s' não tem consulta.", {field}));

  std::vector<std::string> terms;
  // The keys "Empresa;Codigo" give "Empresa = :Empresa AND Codigo = :Codigo". Each name is both a
  // field here and a column of the lookup's table, and the values are passed in the order of the
  // terms.
  for (const std::string& key : Split(lookup.keys, ';')) terms.push_back(key + " = :" + key);
  return PegarValorCampo(lookup.table, column, Join(terms, " AND "), dataSet_.FieldValues(lookup.keys));
}

bool TnDMClientDataSet::HouveAlteracoes() const {
  for (std::size_t i = 0; i < dataSet_.FieldCount(); ++i) {
    const TField& field = dataSet_.Field(i);
    if (!field.Definition().calculation && field.GetValue() != field.OldValue()) return true;
  }
  return false;
}

void TnDMClientDataSet::ConfigurarCampo(TField* /*sender*/) {}

void TnDMClientDataSet::ConfigurarAutoValor(TField* /*sender*/) {}

// ConfigurarAutoValor is not called here, so merely moving to a record proposes no values for it.
void TnDMClientDataSet::AfterScroll() { ConfigurarCampo(nullptr); }

void TnDMClientDataSet::BeforePost() { ValidarDado(); }

}  // namespace folha
