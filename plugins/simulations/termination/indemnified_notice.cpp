#include "plugins/simulations/termination/indemnified_notice.h"

#include "platform/data/sql.h"
#include "platform/payroll/contract_facts.h"
#include "platform/payroll/service_time.h"
#include "plugins/simulations/termination/nPylSControleAvisoPrevio.h"

namespace folha::simulations {
namespace {

constexpr double kDaysInAverageYear = 365.25;

}  // namespace

int TnCalculoDiasAvisoIndenizado::CalcularDiasAvisoPrevioIndenizado() const {
  const Date admission =
      PegarValorCampo("FuncContrato", "DataAdm",
                      "CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr",
                      {company, contract})
          .AsDate();
  const int daysOfService = CalcularTempoServicoEmDias(company, contract, admission, noticeDate);
  const int years = static_cast<int>(daysOfService / kDaysInAverageYear);
  const int labourUnion = BuscarCodigoSindicatoFuncionarioAtual(company, contract);
  return TnControleAvisoPrevio().PegarDiasAvisoPrevioReavido(labourUnion, years) - daysWorked;
}

}  // namespace folha::simulations
