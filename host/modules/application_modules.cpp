#include "host/modules/application_modules.h"

namespace folha::host {

void RegisterApplicationModules([[maybe_unused]] std::deque<ModuleRegistration>& registrations) {
}

}  // namespace folha::host
