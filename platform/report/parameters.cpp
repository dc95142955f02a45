/*
 * Keeps a report's parameters as text, converts that text to typed values and SQL conditions, and
 * lays editors over it. TnpqPowerParam owns the items; an editor refers to its item and stores no
 * text of its own, so a value set through either is seen by both. Setting text through an editor
 * can run the form's onChange hook, while setting it on the item does not. During a split print a
 * key stands in for the typed text, and the filters depend on which of the two is present.
 */
#include "platform/report/parameters.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/core/raised_flag.h"
#include "platform/data/sql.h"

namespace folha {
namespace {

// Text in brackets names a source: [Today] gives the current date, and another name is looked up
// with ExternalVar. Both brackets must be there, so the text has at least two characters when
// size() - 2 is taken.
std::string DefaultText(const ParamDefinition& definition) {
  const std::string& text = definition.defaultText;
  if (!text.starts_with('[') || !text.ends_with(']')) return text;
  const std::string name = text.substr(1, text.size() - 2);
  return SameText(name, "Today") ? DateToStr(Today()) : ExternalVar(name);
}

}  // namespace

namespace {

/// The reason with each quotation of the typed text as it is shown, and the typed text before it unless
/// the reason quotes it already.
std::string RefusalText(std::string_view param, std::string_view typed, std::string_view message) {
  const std::string shown = Shown(typed);
  std::string reason(message);
  // The untrimmed text is replaced before its trimmed form, since the reason may quote either.
  // With abc typed, a reason that holds 'abc' gives "pX: reason", and one without it gives
  // "pX='abc': reason".
  for (const std::string& quoted : {std::string(typed), Trim(typed)}) {
    if (const std::string quotedShown = Shown(quoted); !quoted.empty() && quoted != quotedShown) {
      reason = ReplaceAll(reason, quoted, quotedShown);
    }
  }
  const bool quotes = reason.find("'" + shown + "'") != std::string::npos ||
                      reason.find("\"" + shown + "\"") != std::string::npos;
  return Shown(param) + (quotes ? "" : "='" + shown + "'") + ": " + reason;
}

}  // namespace

EParamRefused::EParamRefused(std::string_view param, std::string_view message)
    : Exception(Shown(param) + ": " + std::string(message)), param_(param), reason_(message) {}
EParamRefused::EParamRefused(std::string_view param, std::string_view typed, std::string_view message)
    : Exception(RefusalText(param, typed, message)), param_(param), reason_(message) {}
EParamRefused::~EParamRefused() = default;
EnParam::~EnParam() = default;

// DefaultText reads definition_ and not the argument, which has been moved from by then; so
// definition_ must stay declared before text_.
TnpqParamItem::TnpqParamItem(ParamDefinition definition)
    : definition_(std::move(definition)), text_(DefaultText(definition_)) {}

int TnpqParamItem::GetAsInteger() const { return IsNull() ? 0 : StrToInt(text_); }
double TnpqParamItem::GetAsFloat() const { return IsNull() ? 0 : StrToFloat(text_); }
Date TnpqParamItem::GetAsDate() const { return IsNull() ? Date() : StrToDate(text_); }
bool TnpqParamItem::GetAsBoolean() const { return Value(Trim(text_)).AsBoolean(); }

Value TnpqParamItem::GetValue() const {
  if (IsNull()) return {};
  switch (definition_.type) {
    case ParamType::Integer: return GetAsInteger();
    case ParamType::Decimal: return GetAsFloat();
    case ParamType::Date: return GetAsDate();
    default: return text_;
  }
}

SeparatorControl* TnpqParamItem::SeparadorCriaControl() {
  return definition_.separatorColumn.empty() ? nullptr : &separator_;
}

// The typed text is saved only at the first key: with 1-3 typed, keys 1 and 2 in turn still leave
// 1-3 for DropKey. A filled typed_ also marks the item as holding a key, which Filter and
// KeyFilter test.
void TnpqParamItem::SetKey(std::string_view key) {
  if (!typed_) typed_ = text_;
  text_ = key;
}

void TnpqParamItem::DropKey() {
  // Without a key this leaves the text as it is; with one, text set in the meantime is lost.
  text_ = typed_.value_or(text_);
  typed_.reset();
}

TnpqParamItem TnpqParamItem::AsTyped() const {
  TnpqParamItem item = *this;
  item.DropKey();
  return item;
}

SqlFragment TnpqParamItem::Filter(std::string_view column) const {
  if (definition_.type != ParamType::TextCodes) return FilterInterval(column, text_);
  // A key is one stored text: it may be empty, or hold what a code list would read as a range.
  if (!typed_) return FilterTextInterval(column, text_);
  return SqlFragment(Format(" AND %s = ?", {column}), {Value(text_)});
}

SqlFragment TnpqParamItem::KeyFilter(std::string_view column) const {
  return typed_ ? Filter(column) : SqlFragment();
}

TnFraControle::TnFraControle(TnpqPowerParam& form, TnpqParamItem& item)
    : form_(form), item_(item), items_(item.Definition().choices) {}

int TnFraControle::GetAsInteger() const { return StrToIntDef(GetAsString()); }
double TnFraControle::GetAsFloat() const { return StrToFloatDef(GetAsString()); }
Date TnFraControle::GetAsDate() const { return StrToDateDef(GetAsString()); }

// The text is stored first, so the hook reads the new value and a nested call still stores its
// own. If the hook for A sets B and the hook for B sets A, the second change of A is stored
// without another call, which ends the loop.
void TnFraControle::SetAsString(std::string_view text) {
  item_.SetAsString(text);
  if (changing_ || !form_.onChange) return;
  const RaisedFlag changing(changing_);
  form_.onChange(item_);
}

void TnFraControle::SetAsInteger(int number) { SetAsString(std::to_string(number)); }
void TnFraControle::SetAsDate(Date date) { SetAsString(date.IsZero() ? "" : DateToStr(date)); }

int TnFraControle::ItemIndex() const {
  const auto chosen = std::ranges::find(items_, Trim(GetAsString()), &Choice::value);
  return chosen == items_.end() ? -1 : static_cast<int>(chosen - items_.begin());
}

// Removing the value first keeps a second tick from doubling it, but moves it to the end: ticking
// A in A;B gives B;A. An index outside the items throws.
void TnFraControle::SetItemChecked(int index, bool checked) {
  const std::string& value = items_.at(index).value;
  std::vector<std::string> ticked = Split(GetAsString(), ';');
  std::erase(ticked, value);
  if (checked) ticked.push_back(value);
  item_.SetAsString(Join(ticked, ";"));
}

void TnFraControle::SetItemEnabled(int index, bool enabled) {
  if (enabled) {
    disabledItems_.erase(index);
  } else {
    disabledItems_.insert(index);
  }
}

// declared_ and editors_ refer to the items by address, so items_ must be a container such as
// deque, whose emplace_back leaves existing elements in place.
TnpqPowerParam::TnpqPowerParam(const std::vector<ParamDefinition>& definitions) {
  for (const ParamDefinition& definition : definitions) {
    TnpqParamItem& item = items_.emplace_back(definition);
    declared_.emplace(item.Name(), &item);
    editors_.emplace_back(*this, item);
  }
}

TnpqParamItem& TnpqPowerParam::Param(std::string_view name) {
  if (TnpqParamItem* item = ParamUnCheck(name)) return *item;
  throw Exception(Format("Parâmetro \"%s\" não encontrado.", {name}));
}

TnpqParamItem* TnpqPowerParam::ParamUnCheck(std::string_view name) {
  const auto found = declared_.find(name);
  return found == declared_.end() ? nullptr : found->second;
}

// A declared parameter that is not optional counts even when blank; a name known only to unshown_
// does not count.
bool TnpqPowerParam::ParamExists(std::string_view name) const {
  const auto found = declared_.find(name);
  return found != declared_.end() && !(found->second->Definition().optional && found->second->IsNull());
}

const std::string& TnpqPowerParam::GetValues(std::string_view name) const {
  static const std::string kNeverSet;
  if (const auto found = declared_.find(name); found != declared_.end()) return found->second->GetAsString();
  const auto found = unshown_.find(name);
  return found == unshown_.end() ? kNeverSet : found->second;
}

void TnpqPowerParam::SetValues(std::string_view name, std::string_view text) {
  if (TnpqParamItem* item = ParamUnCheck(name)) {
    item->SetAsString(text);
  } else {
    unshown_[std::string(name)] = text;
  }
}

void TnpqPowerParam::SetValues(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  for (const auto& [name, text] : values) SetValues(name, text);
}

// Searches the form only: a variable added by DeclareVariable has no editor, although ParamUnCheck
// finds it.
TnFraControle* TnpqPowerParam::FindEditor(std::string_view name) {
  const auto found =
      std::ranges::find_if(editors_, [&](const auto& editor) { return editor.Item().Is(name); });
  return found == editors_.end() ? nullptr : &*found;
}

TnFraControle& TnpqPowerParam::EdFindFieldControl(std::string_view name) {
  if (TnFraControle* editor = FindEditor(name)) return *editor;
  throw EParamRefused(name, "o relatório não tem este parâmetro.");
}

void TnpqPowerParam::EdEnabledField(std::string_view name, bool enabled) {
  if (TnFraControle* editor = FindEditor(name)) editor->Item().SetEnabled(enabled);
}

std::vector<TnpqParamItem*> TnpqPowerParam::GetSeparadores() {
  std::vector<TnpqParamItem*> marked;
  for (const TnFraControle& editor : editors_) {
    const SeparatorControl* control = editor.Item().SeparadorCriaControl();
    if (control && control->checked) marked.push_back(&editor.Item());
  }
  return marked;
}

TnpqParamItem& TnpqPowerParam::DeclareVariable(std::string_view name) {
  if (TnpqParamItem* item = ParamUnCheck(name)) return *item;
  TnpqParamItem& item = items_.emplace_back(ParamDefinition{.name = std::string(name)});
  // Must come before the emplace below: once the name is declared, GetValues reads the new, still
  // empty item, and a text set earlier in unshown_ would be missed.
  item.SetAsString(GetValues(name));
  declared_.emplace(item.Name(), &item);
  return item;
}

}  // namespace folha
