#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/value.h"
#include "platform/data/sql_fragment.h"
#include "platform/report/definition.h"

namespace folha {

class TnpqPowerParam;

/// The switch by which the user asks for one output per value of a parameter.
struct SeparatorControl {
  bool checked = false;
  std::function<void()> onChange;
};

/// One parameter or report variable. It holds text as the user would type it; the typed getters read a
/// blank as zero, false or the zero date and throw EConvertError for any other text that does not fit.
class TnpqParamItem {
 public:
  explicit TnpqParamItem(ParamDefinition definition);

  const ParamDefinition& Definition() const { return definition_; }
  const std::string& Name() const { return definition_.name; }
  /// Compares the name without regard to case.
  bool Is(std::string_view name) const { return SameText(Name(), name); }

  bool IsNull() const { return IsBlank(text_); }
  const std::string& GetAsString() const { return text_; }
  int GetAsInteger() const;
  double GetAsFloat() const;
  Date GetAsDate() const;
  bool GetAsBoolean() const;
  /// Null when blank, else a value of the parameter's own type.
  Value GetValue() const;

  // Through a copy: GCC 12 at -O2 warns of an overlap that cannot happen when a view is assigned here.
  void SetAsString(std::string_view text) { text_ = std::string(text); }

  bool Visible() const { return !definition_.hidden; }
  void SetVisible(bool visible) { definition_.hidden = !visible; }
  bool Enabled() const { return definition_.enabled; }
  void SetEnabled(bool enabled) { definition_.enabled = enabled; }

  /// The parameter's separator control; null when the output cannot be split by it.
  SeparatorControl* SeparadorCriaControl();

  /// Puts one key of a split print in place of the user's text, until `DropKey`.
  void SetKey(std::string_view key);
  void DropKey();
  /// The parameter as the user left it, whatever key it holds now.
  TnpqParamItem AsTyped() const;

  /// " AND " and the condition that `column` is in the code list, or is the key; empty for a blank list.
  SqlFragment Filter(std::string_view column) const;
  /// The same, but empty unless the parameter holds a key.
  SqlFragment KeyFilter(std::string_view column) const;

 private:
  ParamDefinition definition_;
  std::string text_;
  std::optional<std::string> typed_;  ///< Set aside while `text_` is a key.
  SeparatorControl separator_;
};

/// A value that the form refuses. Its message names the parameter, as "pName: reason".
class EParamRefused : public Exception {
 public:
  EParamRefused(std::string_view param, std::string_view message);
  /// The refusal of a text that the user typed, which the message quotes as "pName='typed': reason", cut
  /// and with the bytes that are no text escaped (Shown); so does the reason wherever it quotes it.
  EParamRefused(std::string_view param, std::string_view typed, std::string_view message);
  ~EParamRefused() override;

  const std::string& Param() const { return param_; }
  /// Why, without the parameter.
  const std::string& Reason() const { return reason_; }

 private:
  std::string param_;
  std::string reason_;
};

/// What a report throws to reject the value of one parameter, in a hook or in its run: the message quotes
/// the parameter's text as the user left it.
class EnParam : public EParamRefused {
 public:
  EnParam(const TnpqParamItem& item, std::string_view message)
      : EParamRefused(item.Name(), item.AsTyped().GetAsString(), message) {}
  ~EnParam() override;
};

/// The editor of one parameter: a text box, a combo box, a check list or a lookup, by its type.
class TnFraControle {
 public:
  TnFraControle(TnpqPowerParam& form, TnpqParamItem& item);

  TnpqParamItem& Item() const { return item_; }

  const std::string& GetAsString() const { return item_.GetAsString(); }
  /// Unlike the item's getters these never throw: a text that does not fit reads as zero.
  int GetAsInteger() const;
  double GetAsFloat() const;
  Date GetAsDate() const;
  bool GetAsBoolean() const { return item_.GetAsBoolean(); }

  /// Each setter runs the form's change hook, unless that is already running for this parameter.
  void SetAsString(std::string_view text);
  void SetAsInteger(int number);
  void SetAsDate(Date date);
  /// Empties the editor without running a hook.
  void Clear() { item_.SetAsString(""); }

  /// The items of a combo box or check list; a Boolean has "Sim" (1) and then "Não" (0).
  const std::vector<Choice>& Items() const { return items_; }
  void SetItems(std::vector<Choice> items) { items_ = std::move(items); }
  /// The position of the chosen item, or -1.
  int ItemIndex() const;
  /// A check list's text is its ticked values, separated by ";". Ticking runs no hook.
  void SetItemChecked(int index, bool checked);
  bool ItemEnabled(int index) const { return !disabledItems_.contains(index); }
  void SetItemEnabled(int index, bool enabled);

  /// Lets a report narrow, by an SQL condition, the rows that a lookup accepts.
  std::function<void(SqlFragment& filter)> OnDepoisCriarFiltro;

 private:
  TnpqPowerParam& form_;
  TnpqParamItem& item_;
  std::vector<Choice> items_;
  std::set<int> disabledItems_;
  bool changing_ = false;
};

/// A report's parameters with their form, and its report variables. Names are case-blind.
class TnpqPowerParam {
 public:
  using Hook = std::function<void(TnpqParamItem&)>;

  explicit TnpqPowerParam(const std::vector<ParamDefinition>& definitions);
  TnpqPowerParam(const TnpqPowerParam&) = delete;
  TnpqPowerParam& operator=(const TnpqPowerParam&) = delete;

  /// A parameter, or a variable that the layout shows; throws when the definition has neither.
  TnpqParamItem& Param(std::string_view name);
  /// The same, but null when absent.
  TnpqParamItem* ParamUnCheck(std::string_view name);
  /// An optional parameter exists only while it has a value.
  bool ParamExists(std::string_view name) const;

  /// The text of a parameter or variable; empty for a name never set.
  const std::string& GetValues(std::string_view name) const;
  /// Sets a parameter or variable without running a hook. Any name is taken.
  void SetValues(std::string_view name, std::string_view text);
  /// The same for several names with their texts, in that order.
  void SetValues(std::initializer_list<std::pair<std::string_view, std::string_view>> values);

  /// The parameters of the form, in its order.
  int GetCount() const { return static_cast<int>(editors_.size()); }
  TnpqParamItem& GetParams(int index) { return editors_.at(index).Item(); }

  /// Throws when the form has no such parameter.
  TnFraControle& EdFindFieldControl(std::string_view name);
  /// Does nothing when the form has no such parameter.
  void EdEnabledField(std::string_view name, bool enabled);

  /// The parameters whose separator control is on.
  std::vector<TnpqParamItem*> GetSeparadores();

  /// Makes a variable known to `Param`; the engine does so for each that a label shows.
  TnpqParamItem& DeclareVariable(std::string_view name);

  Hook onEnter;
  Hook onChange;
  Hook onExit;

 private:
  TnFraControle* FindEditor(std::string_view name);

  std::deque<TnpqParamItem> items_;
  std::deque<TnFraControle> editors_;
  NameMap<TnpqParamItem*> declared_;
  NameMap<std::string> unshown_;
};

}  // namespace folha
