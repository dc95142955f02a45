#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_module.h"
#include "platform/data/form/field_view.h"
#include "platform/data/form/record_form.h"

namespace folha {

enum class ModuleKind { Process = 0, Record = 1 };

/// A module whose rows belong to a record of another, and the columns that they share.
struct DetailInfo {
  std::string className;
  std::string linkFields;
  std::string title;
};

/// A detail that the work area offers as a tool, on a form that the master prepares and finishes.
struct DetailTool {
  std::string name;
  DetailInfo detail;
  std::function<std::unique_ptr<RecordForm>()> create;
  std::function<void(std::unique_ptr<RecordForm>)> finish;
};

/// A block of the web form: some fields, a detail's grid, or a card that shows one value.
struct CloudWidget {
  std::string title;
  std::string fields;
  DetailInfo detail;
  std::string value;
};

struct CloudLayout {
  std::vector<CloudWidget> widgets;
  std::vector<std::vector<int>> rows;  ///< The widgets that stand side by side, from the top.
};

/// What the application is told about a module.
struct ModuleInfo {
  FormKind form = FormKind::ScrollBox;
  std::string consultModule;
  std::string reports;
  std::string order;
  bool keyChangeable = true;
  bool readOnly = false;
  bool confirmsDelete = true;     ///< Its form asks before it deletes a record.
  NameMap<ValueType> formFields;  ///< What its form holds besides the table's columns.
  std::vector<DetailInfo> details;
  std::vector<DetailTool> tools;
  CloudLayout cloudLayout;
};

/// A data module that can be shown on a record form, alone or as the detail of another.
class FormModule : public TnDMClientDataSet {
 public:
  using TnDMClientDataSet::TnDMClientDataSet;
  ~FormModule() override;

  ModuleInfo& Info() { return info_; }
  /// Null while it is not shown.
  RecordForm* Form() const { return form_; }

  /// Adds the module's entry to the main menu, if it has one and the customer has its part of the suite.
  virtual void GerarPrincAction(TnActionList& /*actions*/, const SuiteModules& /*modules*/,
                                const std::function<void()>& /*onExecute*/) {}
  /// The names of the selection that the module is opened with, separated by ";".
  virtual std::string PegarVerificaSelecao() const { return {}; }
  virtual std::string CamposPesquisaChave() const { return ChavePrimaria(); }
  virtual ModuleKind PegarTipoObjeto() const { return ModuleKind::Process; }
  /// The names and values, in turn, that a report printed from the form starts with.
  virtual std::vector<std::string> PegarParamRelatorios(std::string_view /*report*/) const { return {}; }

  // Fields

  /// Throws when there is no such field.
  FieldView& View(std::string_view field);
  void EdEnabledField(std::string_view field, bool enabled);
  void EdVisibleField(std::string_view field, bool visible);
  void EdRequiredField(std::string_view field, bool required);
  /// The text that the field's control shows.
  std::string DisplayText(std::string_view field);

  void ConfigurarCampo(TField* sender) override;
  void ConfigurarAutoValor(TField* sender) override;
  /// Run that reaction, unless it has already run for the value that the field now holds.
  void ChecarConfigurarCampo(TField& field);
  void ChecarConfigurarAutoValor(TField& field);

  /// Ends a post silently, leaving the record in edit and the focus on the field, if one is named.
  [[noreturn]] void AbortarRotina(std::string_view field = {});
  /// Enables or disables one of the form's actions; nothing without a form.
  void HabilitaDesabilitaActions(std::string_view action, bool enabled);
  /// Shows on the status bar who changed the record last, and when; nothing without a form.
  void FormatarNomeDataCadastro(int user, DateTime moment);

  // Master and details

  void AddInfoDetalhe(DetailInfo detail) { info_.details.push_back(std::move(detail)); }
  /// The details that are open on this module's form, in the order declared.
  const std::vector<std::unique_ptr<RecordForm>>& DetailForms() const { return detailForms_; }
  /// Shows the rows of the master's current record from now on, and gives new rows its key.
  void SetMaster(FormModule& master, std::string_view linkFields);
  FormModule* Master() const { return master_; }
  const std::string& MasterFields() const { return masterFields_; }
  /// Loads the rows of the master's current record.
  void FollowMaster();

  /// Runs after each ApplyUpdates.
  std::function<void()> OnAfterApply;

 protected:
  /// Run before and after a form creates its controls, and when it ends.
  virtual void AntesConfigurar(RecordForm& /*form*/) {}
  virtual void DepoisConfigurar(RecordForm& /*form*/) {}
  virtual void DoFormDestroy() {}

  void AfterScroll() override;
  void AfterInsert() override;
  void AfterPost() override;
  /// A form shows the stored record again, and the module reacts to it as after a scroll.
  void AfterCancel() override;
  void AfterApplyUpdates() override;

  /// The start of a main-menu entry: "act" and the class name, with the module's selection check.
  TnAction MainAction(const std::function<void()>& onExecute) const;

 private:
  friend class RecordForm;

  void Attach(RecordForm& form);
  void Detach();
  void OpenDetailForms();
  void MoveDetails();
  /// Also has the details work out anew what they show beside their rows.
  void RefreshDetails();
  /// Notes that a reaction runs for the field's value; false when it has already.
  static bool NoteValue(TParams& seen, const TField& field);

  ModuleInfo info_;
  NameMap<FieldView> views_;
  TParams configured_;
  TParams proposed_;
  RecordForm* form_ = nullptr;
  FormModule* master_ = nullptr;
  std::string masterFields_;
  std::vector<std::unique_ptr<RecordForm>> detailForms_;
};

}  // namespace folha
