/*
 * Defines the interface's destructor out of line, with default behaviour.
 */
#include "platform/payroll/cloud_service.h"

namespace folha {

InWebServiceTaviServicoDecorrente::~InWebServiceTaviServicoDecorrente() = default;

}  // namespace folha
