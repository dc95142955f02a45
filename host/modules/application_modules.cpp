#include "host/modules/application_modules.h"

#include "host/modules/salary_adjustment.h"
#include "host/modules/termination_events_module.h"
#include "host/modules/termination_module.h"

namespace folha::host {

void RegisterApplicationModules(std::deque<ModuleRegistration>& registrations) {
  registrations.emplace_back("TnPylDMRescisao", MakeModule<TnPylDMRescisao>);
  registrations.emplace_back("TnPylDMRescisaoMovim", MakeModule<TnPylDMRescisaoMovim>);
  registrations.emplace_back("TnPylDMTabSalIntervalo", MakeModule<TnPylDMTabSalIntervalo>);
  registrations.emplace_back("TnPylDPTabSalPerc", MakeModule<TnPylDPTabSalPerc>);
}

}  // namespace folha::host
