/*
 * Runs an action's handler if the action is enabled and has one, and looks actions up by name.
 */
#include "platform/data/form/action.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {

bool TnAction::Execute() const {
  if (!enabled || !onExecute) return false;
  onExecute();
  return true;
}

// Searches from the front, so of two actions with one name the first added is found.
TnAction* TnActionList::Find(std::string_view name) {
  const auto found =
      std::ranges::find_if(actions_, [&](const TnAction& action) { return SameText(action.name, name); });
  return found == actions_.end() ? nullptr : &*found;
}

TnAction& TnActionList::operator[](std::string_view name) {
  if (TnAction* action = Find(name)) return *action;
  throw Exception("Ação '" + std::string(name) + "' não encontrada.");
}

}  // namespace folha
