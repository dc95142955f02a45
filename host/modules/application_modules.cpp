/*
 * Lists the application's modules by pairing each name with the MakeModule instance for the class
 * of that name. A new module needs its header included above and one more entry in the function
 * below.
 */
#include "host/modules/application_modules.h"

#include "host/modules/salary_adjustment.h"
#include "host/modules/termination_events_module.h"
#include "host/modules/termination_module.h"
#include "host/modules/time_clock_process.h"
#include "host/modules/vacation_processes.h"
#include "host/modules/vacation_screens.h"

namespace folha::host {

// Appends to whatever the deque already holds and does not look for a name that is there twice.
// Growing a deque at its end leaves references to earlier registrations valid, which a vector
// would not promise.
void RegisterApplicationModules(std::deque<ModuleRegistration>& registrations) {
  // The compiler checks the class but not the text beside it, so a misspelled name still builds;
  // keep the two identical.
  registrations.emplace_back("TnPylDPPontoApuracao", MakeModule<TnPylDPPontoApuracao>);
  registrations.emplace_back("TnPylDMRescisao", MakeModule<TnPylDMRescisao>);
  registrations.emplace_back("TnPylDMRescisaoMovim", MakeModule<TnPylDMRescisaoMovim>);
  registrations.emplace_back("TnPylDMTabSalIntervalo", MakeModule<TnPylDMTabSalIntervalo>);
  registrations.emplace_back("TnPylDPTabSalPerc", MakeModule<TnPylDPTabSalPerc>);
  registrations.emplace_back("TnPylDCEvento", MakeModule<TnPylDCEvento>);
  registrations.emplace_back("TnPylDCProgFerias", MakeModule<TnPylDCProgFerias>);
  registrations.emplace_back("TnPylDCProgFeriasRecibo", MakeModule<TnPylDCProgFeriasRecibo>);
  registrations.emplace_back("TnPylDMFeriasEventoProf", MakeModule<TnPylDMFeriasEventoProf>);
  registrations.emplace_back("TnPylDMFeriasMovim", MakeModule<TnPylDMFeriasMovim>);
  registrations.emplace_back("TnPylDMReciboFeriasDiasDescon", MakeModule<TnPylDMReciboFeriasDiasDescon>);
  registrations.emplace_back("TnPylDPCalcFerColet", MakeModule<TnPylDPCalcFerColet>);
  registrations.emplace_back("TnPylDPCorrecaoPerAquisSuspensao",
                             MakeModule<TnPylDPCorrecaoPerAquisSuspensao>);
  registrations.emplace_back("TnPylDPFeriasMultiplosPagamentos",
                             MakeModule<TnPylDPFeriasMultiplosPagamentos>);
}

}  // namespace folha::host
