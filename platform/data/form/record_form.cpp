/*
 * Builds a module's form and carries out what the user does on it. Constructing a form attaches it
 * to the module, which calls back into Build for the body, actions, field controls and detail
 * forms. Insert, delete, duplicate, edit and post pass CheckUnlocked before they touch the data
 * set, and so does typed input. Deleting and posting end in Save, which turns a positive result of
 * ApplyUpdates into an exception.
 */
#include "platform/data/form/record_form.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "platform/data/form/form_module.h"
#include "platform/data/form/screen.h"
#include "platform/data/sql.h"

namespace folha {
namespace {

constexpr int kCharacterWidth = 7;
// A field without a display width gets 12 characters of 7, which makes a control 84 wide.
constexpr int kDefaultCharacters = 12;

ControlKind KindOf(const TField& field, const FieldView& view) {
  if (!view.choices.empty()) return ControlKind::Choice;
  return field.Definition().lookup.table.empty() ? ControlKind::Edit : ControlKind::Link;
}

bool IsKey(const FormModule& module, std::string_view field) {
  return std::ranges::any_of(Split(module.ChavePrimaria(), ';'),
                             [&](const std::string& key) { return SameText(key, field); });
}

}  // namespace

RecordForm::RecordForm(FormModule& module) : module_(module) { module_.Attach(*this); }

// owned_ is declared before module_, so the handle is in place when it is dereferenced here, and
// it is released only after the destructor has detached the form.
RecordForm::RecordForm(ModuleHandle<FormModule> module) : owned_(std::move(module)), module_(*owned_) {
  module_.Attach(*this);
}

RecordForm::~RecordForm() {
  // Unset when the module was destroyed first; module_ must not be used then.
  if (attached_) module_.Detach();
}

FormKind RecordForm::Kind() const { return module_.Info().form; }

void RecordForm::Build() {
  const bool grid = Kind() == FormKind::Grid;
  // The body has to be the first control, because Body() returns the front one and the field
  // controls take it as their parent.
  Add({.kind = grid ? ControlKind::Grid : ControlKind::Panel,
       .caption = module_.Table().caption,
       .align = Align::Client,
       .readOnly = module_.Info().readOnly,
       .rows = grid ? &module_.DataSet() : nullptr});
  AddStandardActions();

  // The hook can still change the views, as AddFieldControl copies them only afterwards.
  module_.AntesConfigurar(*this);
  for (const FieldDef& field : module_.Table().fields) {
    AddFieldControl(module_.DataSet().FieldByName(field.name));
  }
  module_.OpenDetailForms();
  module_.DepoisConfigurar(*this);
}

void RecordForm::AddStandardActions() {
  const auto changing = [this](std::string_view name, std::function<void()> change) {
    actions_.Add({.name = std::string(name), .onExecute = [this, change = std::move(change)] {
                    CheckUnlocked();
                    change();
                  }});
  };
  changing(form_action::kInsert, [this] { module_.DataSet().Append(); });
  changing(form_action::kDelete, [this] { DeleteRecord(); });
  changing(form_action::kDuplicate, [this] { DuplicateRecord(); });
  changing(form_action::kEdit, [this] { module_.DataSet().Edit(); });
  changing(form_action::kPost, [this] { Save(); });
  // Searching and closing skip the lock check, so they also work on a locked form.
  actions_.Add({.name = std::string(form_action::kSearch), .onExecute = [this] { module_.Refresh(); }});
  actions_.Add({.name = std::string(form_action::kClose), .shortcuts = {"Ctrl+F4"}, .onExecute = [this] {
                  if (module_.DataSet().IsEditing()) module_.DataSet().Cancel();
                }});
}

void RecordForm::AddFieldControl(TField& field) {
  const FieldView& view = module_.View(field.FieldName());
  Control& control =
      Add({.kind = KindOf(field, view),
           .name = field.FieldName(),
           .caption = field.DisplayLabel(),
           .hint = view.hint,
           .choices = view.choices,
           .width = kCharacterWidth * (view.displayWidth > 0 ? view.displayWidth : kDefaultCharacters),
           .height = kControlHeight,
           .enabled = view.enabled,
           .visible = view.visible,
           .readOnly = view.readOnly,
           .parent = &Body()});
  if (view.onDepoisConfigurar) view.onDepoisConfigurar(control);
}

Control& RecordForm::Add(Control control) {
  if (control.name.empty()) control.name = control.caption;
  // Counted before the control is added: after two siblings it gets 2.
  control.tabOrder = static_cast<int>(std::ranges::count(controls_, control.parent, &Control::parent));
  // A deque keeps its elements in place as it grows at the end, so parent pointers and returned
  // references stay valid.
  return controls_.emplace_back(std::move(control));
}

Control* RecordForm::Find(std::string_view name) {
  const auto found =
      std::ranges::find_if(controls_, [&](const Control& control) { return SameText(control.name, name); });
  return found == controls_.end() ? nullptr : &*found;
}

Control& RecordForm::operator[](std::string_view name) {
  if (Control* control = Find(name)) return *control;
  throw Exception(Format("Controle '%s' não encontrado.", {name}));
}

int RecordForm::TextWidth(std::string_view text) {
  std::size_t longest = 0;
  // Lines of 2 and 5 characters give 5 * 7 = 35; blanks at the end of a line do not count.
  for (const std::string& line : Split(text, '\n')) longest = std::max(longest, Length(TrimRight(line)));
  return static_cast<int>(longest) * kCharacterWidth;
}

TnAction& RecordForm::CreateToolButton(TnAction action) {
  TnAction& kept = actions_.Add(std::move(action));
  AddToolButton(kept);
  return kept;
}

void RecordForm::Type(std::string_view name, const Value& value) {
  CheckUnlocked();
  TnClientDataSet& rows = module_.DataSet();
  TField& field = rows.FieldByName(name);
  const Control& control = (*this)[name];
  // A key that may not change is still open while its record is being inserted.
  const bool fixedKey =
      !module_.Info().keyChangeable && rows.State() != DataSetState::Insert && IsKey(module_, name);
  if (!control.enabled || !control.visible || control.readOnly || fixedKey) {
    throw EnField(field, Format("O campo '%s' não pode ser alterado.", {field.DisplayLabel()}));
  }
  CheckLink(control, field, value);

  // Set before the hooks, so that AbortarRotina in one of them can still send the focus elsewhere.
  focused = control.name;
  rows.Edit();
  field.SetValue(value);
  const FieldView& view = module_.View(name);
  module_.RunAsHook([&] {
    if (view.onChange) view.onChange();
    if (view.onExit) view.onExit();
  });
}

bool RecordForm::ShowModal() { return Screen().onRecordForm && Screen().onRecordForm(*this); }

void RecordForm::CheckUnlocked() const {
  // The notice has already told the user, so EAbort ends the action in place of the message.
  if (lock.locked && lock.notice) {
    lock.notice();
    throw EAbort();
  }
  if (lock.locked) throw Exception(lock.message);
  if (module_.Info().readOnly) throw Exception(module_.Table().caption + ": somente leitura.");
}

void RecordForm::CheckLink(const Control& control, const TField& field, const Value& value) const {
  if (!control.onFilter) return;
  SqlFragment filter;
  control.onFilter(filter);
  // The lookup table must have a column with the field's own name. For field X and the filter "B =
  // 1" the condition reads X = :Typed AND B = 1, with the typed value as the parameter.
  const SqlFragment condition =
      SqlFragment(field.FieldName() + " = :Typed") + (filter.IsEmpty() ? SqlFragment() : " AND " + filter);
  if (!PegarTemRegistro(field.Definition().lookup.table, condition, {value})) {
    throw EnField(field, Format("%s %s não encontrado.", {field.DisplayLabel(), value}));
  }
}

void RecordForm::Save() {
  if (module_.ApplyUpdates() > 0) throw EDatabaseError(module_.ErrorText());
}

void RecordForm::DeleteRecord() {
  if (module_.Info().confirmsDelete && !User().Ask("Confirma a exclusão do registro?")) return;
  module_.DataSet().Delete();
  Save();
}

void RecordForm::DuplicateRecord() {
  TnClientDataSet& rows = module_.DataSet();
  TParams copied;
  // Values are read before Append moves to the new row. Key and calculated fields are left out, so
  // the copy does not take the original's key.
  for (const FieldDef& field : module_.Table().fields) {
    if (!field.calculation && !IsKey(module_, field.name)) copied.Set(field.name, rows[field.name]);
  }
  rows.Append();
  for (const auto& [name, value] : copied) rows.Set(name, value);
}

}  // namespace folha
