#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/form/action.h"
#include "platform/data/form/control.h"
#include "platform/data/module.h"

namespace folha {

class FormModule;

enum class FormKind { ScrollBox, Grid };

/// The form on which a user works with a module's records. Creating it configures the module, which is
/// interactive until the form ends.
class RecordForm {
 public:
  static constexpr int kControlHeight = 30;

  struct StatusPanel {
    int width = 0;
    std::string text;
  };

  /// Keeps the user from changing the records.
  struct Lock {
    bool locked = false;
    std::string message;
    std::function<void()> notice;  ///< Shown in place of the message to one who tries.
  };

  /// The module must outlive the form.
  explicit RecordForm(FormModule& module);
  /// The form keeps the module alive.
  explicit RecordForm(ModuleHandle<FormModule> module);
  ~RecordForm();
  RecordForm(const RecordForm&) = delete;
  RecordForm& operator=(const RecordForm&) = delete;

  FormModule& Module() const { return module_; }
  FormKind Kind() const;

  /// The scroll box or the grid: the parent of the fields' controls.
  Control& Body() { return controls_.front(); }
  /// Puts a control last in its parent, and in that parent's tab order.
  Control& Add(Control control);
  /// A control by name; null when there is none.
  Control* Find(std::string_view name);
  /// The same, but throws.
  Control& operator[](std::string_view name);
  /// The width of a text's longest line.
  static int TextWidth(std::string_view text);

  /// The standard actions, and those of the tool buttons.
  TnActionList& Actions() { return actions_; }
  /// Adds a button for an action that the form keeps, or for one that outlives it.
  TnAction& CreateToolButton(TnAction action);
  void AddToolButton(TnAction& action) { toolButtons_.push_back(&action); }
  const std::vector<TnAction*>& ToolButtons() const { return toolButtons_; }

  /// Enters a field's value as the user would: edits the record, changes the control and leaves it.
  /// Throws EnField when the control takes no input.
  void Type(std::string_view field, const Value& value);
  /// Hands the form to the user; true when it was closed with OK.
  bool ShowModal();

  std::vector<StatusPanel> statusBar;
  Lock lock;
  std::string focused;  ///< The name of the control that has the focus.

 private:
  friend class FormModule;

  void Build();
  void AddStandardActions();
  void AddFieldControl(TField& field);
  void CheckUnlocked() const;
  void CheckLink(const Control& control, const TField& field, const Value& value) const;
  void Save();
  void DeleteRecord();
  void DuplicateRecord();

  ModuleHandle<FormModule> owned_;
  FormModule& module_;
  bool attached_ = false;  ///< False too once the module has been destroyed by name.
  std::deque<Control> controls_;
  TnActionList actions_;
  std::vector<TnAction*> toolButtons_;
};

}  // namespace folha
