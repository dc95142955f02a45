#pragma once

#include <deque>

#include "platform/data/module.h"

namespace folha::host {

/// Registers the application's own data and process modules, for as long as the registrations live.
void RegisterApplicationModules(std::deque<ModuleRegistration>& registrations);

}  // namespace folha::host
