/*
 * Both functions end in EmpresasGrupoCalculo: SelectedCompanies reads the code list from the form,
 * while CompaniesOf trims the one its caller gives.
 */
#include "platform/report/companies.h"

#include "platform/core/number.h"
#include "platform/data/sql.h"

namespace folha {

std::string CompaniesOf(const TnpqPowerParam& params, std::string_view companies) {
  return EmpresasGrupoCalculo(StrToIntDef(params.GetValues("pCodigoGrupoProc")), Trim(companies));
}

std::string SelectedCompanies(const TnpqPowerParam& params) {
  return CompaniesOf(params, params.GetValues("pCodigoEmpresa"));
}

}  // namespace folha
