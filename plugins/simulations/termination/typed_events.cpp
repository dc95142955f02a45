#include "plugins/simulations/termination/typed_events.h"

#include <algorithm>
#include <array>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/simulations/simulated_calculation.h"

namespace folha::simulations {
namespace {

constexpr int kEventSlots = 20;

/// The procedures (`CODIGOPROCED`) that price a reference of any kind, and those that price days.
constexpr std::array kPricingProcedures{0, 3, 16, 20, 23, 24, 93, 97, 98};
constexpr std::array kDayPricingProcedures{1, 4, 36};

}  // namespace

bool IsTypedAsReference(int procedure, int referenceKind) {
  return std::ranges::count(kPricingProcedures, procedure) > 0 || referenceKind == tipo_referencia::kHoras ||
         (referenceKind == tipo_referencia::kDias &&
          std::ranges::count(kDayPricingProcedures, procedure) > 0);
}

void TypedEvents::PostFor(const TnClientDataSet& termination) {
  for (int slot = 1; slot <= kEventSlots; ++slot) {
    const TnpqParamItem& code = form_.Param("pCodigoEvento" + std::to_string(slot));
    const TnpqParamItem& amount = form_.Param("pValorEvento" + std::to_string(slot));
    if (!code.IsNull() && !amount.IsNull()) Post(termination, code.GetAsInteger(), amount.GetAsString());
  }
}

void TypedEvents::Post(const TnClientDataSet& termination, int event, const std::string& amount) {
  if (!module_) {
    module_ = CriarDM<TnDMClientDataSet>("TnPylDMRescisaoMovim", kSimulationInstance);
    module_->Open();
  }

  TnClientDataSet& record = module_->DataSet();
  record.Append();
  for (const char* key : {"CodigoEmpresa", "CodigoFuncContr", "Complementar"}) {
    record.Set(key, termination[key]);
  }
  record.Set("CodigoEvento", event);

  const int procedure = module_->EdFindValueDataSetLookup("CodigoEvento", "CodigoProced").AsInteger();
  const int referenceKind = module_->EdFindValueDataSetLookup("CodigoEvento", "ReferEvento").AsInteger();
  if (IsTypedAsReference(procedure, referenceKind)) {
    record.Set("ReferEvento", FormatReference(event, amount));
  } else {
    record.Set("ValorEvento", StrToFloatDef(amount));
  }

  record.Post();
  // A simulation that went on without the event would show a wrong net value.
  if (module_->ApplyUpdates() > 0) throw Exception(module_->ErrorText());
}

std::string TypedEvents::FormatReference(int event, const std::string& typed) {
  const bool inHours = masks_.GetReferEventExMask(event) == tipo_referencia::kHoras;
  return MontarTipoData(inHours ? TipoData::Hours : TipoData::Plain, typed);
}

}  // namespace folha::simulations
