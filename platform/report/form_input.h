#pragma once

#include <string_view>

#include "platform/report/parameters.h"

// The user's side of the parameter form. Each refusal, the form's own or a hook's, is an EParamRefused.

namespace folha {

/// Sets a hidden parameter: the value is checked, and no hook runs.
void PresetParam(TnpqPowerParam& form, std::string_view name, std::string_view text);

/// Enters the parameter's editor, types the text and leaves, running the three hooks.
void TypeParam(TnpqPowerParam& form, std::string_view name, std::string_view text);

/// Switches on the parameter's separator control.
void MarkSeparator(TnpqPowerParam& form, std::string_view name);

/// Refuses a form in which an enabled, required parameter is blank.
void CheckRequired(TnpqPowerParam& form);

/// Refuses a form in which a period ends before it starts, naming both dates.
void CheckPeriods(TnpqPowerParam& form);

}  // namespace folha
