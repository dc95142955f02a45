#pragma once

#include <string>
#include <string_view>

#include "platform/report/parameters.h"

namespace folha {

/// The companies of the form's processing group (`pCodigoGrupoProc`), narrowed to a code list.
std::string CompaniesOf(const TnpqPowerParam& params, std::string_view companies);
/// The same for `pCodigoEmpresa` as it stands.
std::string SelectedCompanies(const TnpqPowerParam& params);

}  // namespace folha
