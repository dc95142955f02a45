/*
 * Enters texts into the parameter form and checks what it then holds. Accept checks a text and
 * brings it to the form that its type is stored in, and Refusing turns what a step throws into a
 * refusal of the parameter. TypeParam stores the accepted text and looks it up between the enter
 * and exit hooks, while PresetParam only stores it. CheckPeriods and CheckRequired compare values
 * already in the form, so they belong after the entries.
 */
#include "platform/report/form_input.h"

#include <algorithm>
#include <optional>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/sql.h"

namespace folha {
namespace {

/// Runs a step of the form; what it throws refuses the parameter, with the text typed into it, unless the
/// database has failed. A hook may refuse another parameter that the value leaves wrong: the value typed is
/// still what is refused.
template <typename Step>
void Refusing(const TnpqParamItem& item, std::optional<std::string_view> typed, Step step) {
  const auto refuse = [&](std::string_view reason) {
    if (typed) throw EParamRefused(item.Name(), *typed, reason);
    throw EParamRefused(item.Name(), reason);
  };
  // The database handler stands ahead of the general one, so that such a failure leaves unchanged.
  // What `refuse` throws inside a handler is not caught by the handlers beside it.
  try {
    step();
  } catch (const EDatabaseError&) {
    throw;
  } catch (const EParamRefused& refusal) {
    // A refusal that already names this parameter goes out as it is; one that names another
    // becomes the reason for refusing this one.
    if (item.Is(refusal.Param())) throw;
    refuse(refusal.what());
  } catch (const Exception& error) {
    refuse(error.what());
  }
}

// Both bounds are themselves allowed: with a minimum of 1, the value 1 passes and 0.5 is refused.
void CheckBounds(const ParamDefinition& definition, double number) {
  if (definition.min && number < *definition.min) {
    throw Exception(Format("o valor não pode ser menor que %d.", {*definition.min}));
  }
  if (definition.max && number > *definition.max) {
    throw Exception(Format("o valor não pode ser maior que %d.", {*definition.max}));
  }
}

/// The days that a payroll's dates may fall on, with room for what is counted from them: a notice, a
/// vacation, the year of an average.
const Date kFirstTypedDate(1900, 1, 1);
const Date kLastTypedDate(2099, 12, 31);

Date TypedDate(std::string_view text) {
  const Date date = StrToDate(text);
  if (date < kFirstTypedDate || date > kLastTypedDate) {
    throw Exception(
        Format("a data deve estar entre %s e %s.", {DateToStr(kFirstTypedDate), DateToStr(kLastTypedDate)}));
  }
  return date;
}

void CheckChoice(const TnFraControle& editor, const std::string& value) {
  std::vector<std::string> offered;
  for (int index = 0; const Choice& choice : editor.Items()) {
    // The index advances for disabled choices too, which keeps it in step with Items().
    if (editor.ItemEnabled(index++)) offered.push_back(choice.value);
  }
  if (std::ranges::count(offered, value) == 0) {
    throw Exception(Format("\"%s\" não é uma das opções (%s).", {value, Join(offered, ", ")}));
  }
}

// Takes commas or semicolons and gives back semicolons: "1, 3" becomes "1;3". One value that is
// not offered refuses the whole list.
std::string TickedItems(const TnFraControle& editor, const std::string& text) {
  std::vector<std::string> ticked = Split(ReplaceAll(text, ",", ";"), ';');
  for (std::string& value : ticked) {
    value = Trim(value);
    CheckChoice(editor, value);
  }
  return Join(ticked, ";");
}

/// The text as the editor holds it once typed; throws when the editor would not take it.
std::string Accept(const TnFraControle& editor, std::string_view typed) {
  if (!IsValidUtf8(typed) || typed.find('\0') != std::string_view::npos) {
    throw Exception("o valor não é um texto UTF-8 válido.");
  }
  const ParamDefinition& definition = editor.Item().Definition();
  const std::string text = Trim(typed);
  // A blank is accepted for every type here; CheckRequired is what refuses it where a value is
  // needed.
  if (text.empty()) return text;

  switch (definition.type) {
    // Text keeps its outer spaces, unlike the other types, which work on the trimmed text.
    case ParamType::Text: return std::string(typed);
    // Writing the number back drops leading zeros, so "007" is stored as "7".
    case ParamType::Integer: CheckBounds(definition, StrToInt(text)); return std::to_string(StrToInt(text));
    case ParamType::Decimal: CheckBounds(definition, StrToFloat(text)); break;
    case ParamType::Date: return DateToStr(TypedDate(text));
    case ParamType::Boolean:
    case ParamType::Choice: CheckChoice(editor, text); break;
    case ParamType::CheckList: return TickedItems(editor, text);
    // The parse serves only as a check: its result is dropped, and the trimmed text is returned as
    // typed.
    case ParamType::Codes: ParseCodeList(text); break;
    case ParamType::TextCodes: ParseTextCodeList(text); break;
  }
  return text;
}

// Reads the value back from the editor, so it must run after the text has been set there.
void CheckLookup(const TnFraControle& editor) {
  const auto& lookup = editor.Item().Definition().lookup;
  // The default is the form's own choice, such as a currency 0 for none.
  if (!lookup || editor.Item().IsNull() || editor.GetAsString() == editor.Item().Definition().defaultText)
    return;

  SqlFragment filter = FilterInterval(lookup->column, editor.GetAsString(), FilterForm::Plain);
  // The hook gets the filter before the query uses it.
  if (editor.OnDepoisCriarFiltro) editor.OnDepoisCriarFiltro(filter);
  if (!PegarTemRegistro(lookup->table, filter)) {
    throw Exception(Format("o código %s não foi encontrado.", {editor.GetAsString()}));
  }
}

}  // namespace

void PresetParam(TnpqPowerParam& form, std::string_view name, std::string_view text) {
  const TnFraControle& editor = form.EdFindFieldControl(name);
  // Stores through the item rather than the editor, and makes no lookup, so a code missing from
  // its table is not noticed here.
  Refusing(editor.Item(), text, [&] { editor.Item().SetAsString(Accept(editor, text)); });
}

void TypeParam(TnpqPowerParam& form, std::string_view name, std::string_view text) {
  TnFraControle& editor = form.EdFindFieldControl(name);
  TnpqParamItem& item = editor.Item();
  Refusing(item, text, [&] {
    // Comes before the test for a disabled parameter, so a malformed text is refused there as
    // well, and the comparison below uses the stored form: "007" equals a held "7".
    const std::string accepted = Accept(editor, text);
    if (!item.Enabled()) {
      // Typing a blank, or the value already held, into a disabled parameter is let through and
      // changes nothing.
      if (accepted.empty() || accepted == item.GetAsString()) return;
      throw Exception("o parâmetro está desabilitado pelas outras escolhas.");
    }
    // The order is that of a user at the editor. If the lookup throws, the new value is already
    // set and the exit hook does not run.
    if (form.onEnter) form.onEnter(item);
    editor.SetAsString(accepted);
    CheckLookup(editor);
    if (form.onExit) form.onExit(item);
  });
}

void MarkSeparator(TnpqPowerParam& form, std::string_view name) {
  TnpqParamItem& item = form.EdFindFieldControl(name).Item();
  SeparatorControl* control = item.SeparadorCriaControl();
  if (!control) throw EParamRefused(item.Name(), "o parâmetro não serve de separador.");
  // Set before the handler is called, so that the handler finds the new state.
  control->checked = true;
  // No text was typed, so a refusal from here carries only the parameter and the reason.
  if (control->onChange) Refusing(item, std::nullopt, control->onChange);
}

void CheckPeriods(TnpqPowerParam& form) {
  for (int index = 0; index < form.GetCount(); ++index) {
    const TnpqParamItem& end = form.GetParams(index);
    const std::string& startName = end.Definition().periodStart;
    // A blank or disabled end leaves nothing to compare, and the same goes for the start below.
    if (startName.empty() || end.IsNull() || !end.Enabled()) continue;
    const TnpqParamItem& start = form.Param(startName);
    // Equal dates pass, so a period of a single day is valid.
    if (start.IsNull() || !start.Enabled() || end.GetAsDate() >= start.GetAsDate()) continue;
    // The end date is the parameter refused; the start is only named in the message.
    throw EParamRefused(end.Name(),
                        Format("o período termina em %s, antes de começar em %s (%s).",
                               {DateToStr(end.GetAsDate()), DateToStr(start.GetAsDate()), start.Name()}));
  }
}

void CheckRequired(TnpqPowerParam& form) {
  for (int index = 0; index < form.GetCount(); ++index) {
    const TnpqParamItem& item = form.GetParams(index);
    // A disabled parameter may stay blank even when required. The first one found, in form order,
    // ends the check.
    if (item.Definition().required && item.Enabled() && item.IsNull()) {
      throw EParamRefused(item.Name(),
                          Format("o parâmetro \"%s\" deve ser informado.", {item.Definition().label}));
    }
  }
}

}  // namespace folha
