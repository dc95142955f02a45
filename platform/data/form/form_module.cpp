/*
 * Ties a module's data set to the form that shows it and to the detail modules below it. Attach
 * links both sides and has the form build itself; Detach closes the details and undoes the link.
 * Scrolling, inserting, posting and cancelling all pass through MoveDetails, which forgets the
 * noted field values and reloads the attached details for the master's current record. Field
 * settings live in the views, so they can be made before a form exists.
 */
#include "platform/data/form/form_module.h"
#include "platform/core/scope_exit.h"

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/data/form/screen.h"

namespace folha {

FormModule::~FormModule() {
  // The form may outlive the module; with the flag cleared, its destructor does not call Detach on
  // a destroyed object.
  if (form_) form_->attached_ = false;
}

void FormModule::Attach(RecordForm& form) {
  if (form_) throw Exception(Table().caption + " já está aberto em um formulário.");
  form_ = &form;
  form.attached_ = true;
  Flags().interactive = true;
  // A form that could not be built is not attached.
  bool built = false;
  // Attach runs inside the RecordForm constructor, and an object whose constructor throws gets no
  // destructor call, so the link must be undone here.
  const ScopeExit undo([&] {
    if (!built) Detach();
  });
  form.Build();
  built = true;
}

void FormModule::Detach() {
  detailForms_.clear();
  // Runs while form_ is still set, so an override can reach the form, but the detail forms are
  // already gone.
  DoFormDestroy();
  Flags().interactive = false;
  form_ = nullptr;
  master_ = nullptr;
}

FieldView& FormModule::View(std::string_view field) {
  return views_[DataSet().FieldByName(field).FieldName()];
}

void FormModule::EdEnabledField(std::string_view field, bool enabled) {
  // The view keeps the setting for a form built later; a control that already exists holds a copy
  // and needs its own change.
  View(field).enabled = enabled;
  if (Control* control = form_ ? form_->Find(field) : nullptr) control->enabled = enabled;
}

void FormModule::EdVisibleField(std::string_view field, bool visible) {
  View(field).visible = visible;
  if (Control* control = form_ ? form_->Find(field) : nullptr) control->visible = visible;
}

void FormModule::EdRequiredField(std::string_view field, bool required) {
  DataSet().FieldByName(field).Definition().required = required;
}

std::string FormModule::DisplayText(std::string_view field) {
  const Value& value = DataSet()[field];
  const FieldView& view = View(field);
  for (const ChoiceItem& choice : view.choices) {
    if (choice.value == value.AsString()) return choice.text;
  }
  if (value.IsNull() || view.format.empty()) return value.AsString();
  return value.Type() == ValueType::Date ? FormatDateTime(view.format, value.AsDate())
                                         : FormatFloat(view.format, value.AsFloat());
}

// With nothing noted yet, the old value counts as seen: a field loaded as 5 gives false, then true
// when it becomes 7, false while it stays 7, and true again on its return to 5.
bool FormModule::NoteValue(TParams& seen, const TField& field) {
  const Value* noted = seen.Find(field.FieldName());
  const bool changed = field.GetValue() != (noted ? *noted : field.OldValue());
  seen.Set(field.FieldName(), field.GetValue());
  return changed;
}

void FormModule::ConfigurarCampo(TField* sender) {
  if (sender) NoteValue(configured_, *sender);
}

void FormModule::ConfigurarAutoValor(TField* sender) {
  if (sender) NoteValue(proposed_, *sender);
}

void FormModule::ChecarConfigurarCampo(TField& field) {
  // The value is noted before the reaction runs, so a nested check of the same value does not
  // start it again.
  if (NoteValue(configured_, field)) RunAsHook([&] { ConfigurarCampo(&field); });
}

void FormModule::ChecarConfigurarAutoValor(TField& field) {
  if (NoteValue(proposed_, field)) RunAsHook([&] { ConfigurarAutoValor(&field); });
}

void FormModule::AbortarRotina(std::string_view field) {
  if (form_ && !field.empty()) form_->focused = field;
  throw EAbort();
}

void FormModule::HabilitaDesabilitaActions(std::string_view action, bool enabled) {
  if (form_) form_->Actions()[action].enabled = enabled;
}

void FormModule::FormatarNomeDataCadastro(int user, DateTime moment) {
  if (!form_ || form_->statusBar.empty()) return;
  form_->statusBar.front().text =
      moment.date.IsZero()
          ? ""
          : Format("Alterado pelo usuário %d em %s", {user, FormatDateTime("dd/mm/yyyy hh:nn", moment)});
}

void FormModule::SetMaster(FormModule& master, std::string_view linkFields) {
  master_ = &master;
  masterFields_ = linkFields;
  FollowMaster();
}

void FormModule::FollowMaster() {
  if (!master_) return;
  TParams selection;
  for (const std::string& column : Split(masterFields_, ';')) {
    selection.Set(column, master_->DataSet()[column]);
  }
  Open(selection);
}

void FormModule::OpenDetailForms() {
  const std::string instance = Flags().workArea ? "AreaTrabalho" : Name();
  for (const DetailInfo& detail : info_.details) {
    detailForms_.push_back(ShowDetalhe(detail.className, detail.linkFields, *this, instance));
  }
}

void FormModule::MoveDetails() {
  // The notes belong to the record just left; kept, they could suppress a reaction on a new one
  // that holds the same value.
  configured_ = {};
  proposed_ = {};
  for (const auto& detail : detailForms_) {
    // A detail module may have been destroyed by name, and its form's reference then leads
    // nowhere.
    if (detail->attached_) detail->Module().FollowMaster();
  }
}

void FormModule::RefreshDetails() {
  MoveDetails();
  for (const auto& detail : detailForms_) {
    if (detail->attached_) detail->Module().Refresh();
  }
}

void FormModule::AfterScroll() {
  MoveDetails();
  TnDMClientDataSet::AfterScroll();
}

void FormModule::AfterInsert() {
  RefreshDetails();
  if (!master_) return;
  for (const std::string& column : Split(masterFields_, ';')) {
    DataSet().Set(column, master_->DataSet()[column]);
  }
}

void FormModule::AfterPost() { RefreshDetails(); }

void FormModule::AfterCancel() {
  RefreshDetails();
  if (form_) ConfigurarCampo(nullptr);
}

void FormModule::AfterApplyUpdates() {
  if (OnAfterApply) OnAfterApply();
}

TnAction FormModule::MainAction(const std::function<void()>& onExecute) const {
  return {.name = "act" + ClassName(), .selectionCheck = PegarVerificaSelecao(), .onExecute = onExecute};
}

}  // namespace folha
