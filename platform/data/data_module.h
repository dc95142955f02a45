#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/data/module.h"
#include "platform/data/row_update.h"

namespace folha {

/// The table that a data module edits.
struct TableDef {
  std::string table;  ///< Empty for a module whose rows live in memory only.
  std::string caption;
  SqlFragment condition;  ///< Limits the module to some of the table's rows.
  std::vector<FieldDef> fields;
};

/// How a data module is being driven; its creator or its form sets them.
struct ModuleFlags {
  bool importing = false;         ///< It is filled without a user, by an import or an automatic run.
  bool processingImport = false;  ///< The import wants the derivations that a user would get.
  bool interactive = false;       ///< It is shown on its record form, and questions can be asked.
  bool workArea = false;          ///< It is shown inside a work area.
  bool actionsLocked = false;     ///< It leaves its actions enabled or disabled as they are.
  bool logging = false;           ///< Its calculations are logged.
};

/// What the user is told when the database refuses a row of `record`, such as "Recibo de Férias (Empresa 1,
/// ...)": a repeated key, a missing reference, a required `column` or a rule. `ownTable` is false when the
/// row belongs to another table that the record writes.
std::string RefusalMessage(std::string_view record, const EConstraintError& refusal, bool deleting,
                           std::string_view column, bool ownTable = true);

/// Edits the rows of one table. They are appended, edited, posted and deleted in `DataSet()`, where the
/// derived class completes and validates them; ApplyUpdates then writes them to the database.
///
/// An assignment to a field runs ConfigurarCampo and ConfigurarAutoValor for it, unless the assignment is
/// itself made by one of those or by a data-set hook.
class TnDMClientDataSet : public TnDM {
 public:
  explicit TnDMClientDataSet(TableDef table);
  ~TnDMClientDataSet() override;

  /// Its fields exist from construction on; it is active after Open.
  TnClientDataSet& DataSet() { return dataSet_; }
  const TnClientDataSet& DataSet() const { return dataSet_; }
  const TableDef& Table() const { return table_; }
  ModuleFlags& Flags() { return flags_; }
  const ModuleFlags& Flags() const { return flags_; }
  /// The key columns, separated by ";". The data set is indexed by them.
  virtual std::string ChavePrimaria() const = 0;

  /// Loads the rows that have the selection's values; a name such as "DataInicial_MAIORIGUAL" selects
  /// from that value on. Without a selection it loads none, which is all that appending needs.
  void Open(const TParams& selection = {});
  /// Loads the selection again, unless the module is closed or holds changes that are not applied.
  void Refresh() override;

  /// Writes the posted changes, all or none, inside the caller's transaction if there is one. Returns the
  /// number of errors; the changes then stay pending, and ErrorText tells why.
  [[nodiscard]] int ApplyUpdates();
  const std::string& ErrorText() const { return errorText_; }
  /// Gives up the pending changes, and loads the selection again.
  void CancelUpdates();

  /// A column of the row that a field's lookup finds for the current record; null when it finds none.
  Value EdFindValueDataSetLookup(std::string_view field, std::string_view column) const;
  /// True when the row being edited differs from the stored one.
  bool HouveAlteracoes() const;

  /// Reacts to a field's new value, and may refuse it. `sender` is nullptr for the record as a whole,
  /// after the cursor has moved to it.
  virtual void ConfigurarCampo(TField* sender);
  /// Proposes the values that follow from a field's new value; from all of them when `sender` is nullptr.
  virtual void ConfigurarAutoValor(TField* sender);

 protected:
  /// The statement that loads a selection, with a condition for each of its values (see SelectionCondition).
  virtual SqlFragment PrepararSQL(const TParams& selection) const;
  /// The condition that selects by the value `name`: "Table.Column=:Column", or for a name such as
  /// "Column_MAIORIGUAL", "Table.Column>=:Column_MAIORIGUAL". A module whose selection means more overrides
  /// it.
  virtual std::string SelectionCondition(const std::string& name) const;
  /// Refuses the record by throwing, EnField where one field is at fault.
  virtual void ValidarDado() {}

  // Data-set hooks. An override calls the inherited one.
  virtual void BeforeOpen() {}
  /// Calls ConfigurarCampo for the record.
  virtual void AfterScroll();
  virtual void AfterInsert() {}
  virtual void AfterEdit() {}
  /// Calls ValidarDado. The required fields are checked after it.
  virtual void BeforePost();
  virtual void AfterPost() {}
  virtual void AfterCancel() {}
  virtual void BeforeDelete() {}
  virtual void AfterDelete() {}

  // Hooks of ApplyUpdates; the first two run inside its transaction, around each row's statement.
  virtual void BeforeUpdateRecord(const RowUpdate& /*row*/) {}
  virtual void AfterUpdateRecord(const RowUpdate& /*row*/) {}
  virtual void AfterApplyUpdates() {}

  /// Runs a step whose assignments, like a hook's, start no further reactions.
  void RunAsHook(const std::function<void()>& step);

 private:
  void InstallHooks();
  void FieldChanged(TField& field);
  void WritePending();
  /// What the user is told when the database refuses `row`: which record, and why.
  std::string RefusalOf(const RowUpdate& row, const EConstraintError& refusal) const;

  TableDef table_;
  ModuleFlags flags_;
  TnClientDataSet dataSet_;
  TParams selection_;
  std::vector<RowUpdate> pending_;
  std::string errorText_;
  bool inHook_ = false;
};

}  // namespace folha
