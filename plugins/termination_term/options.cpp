/*
 * Turns the parameters of the request form into a TermOptions value, filling in defaults and then
 * forcing the settings that a blank form requires.
 */
#include "plugins/termination_term/options.h"

#include <algorithm>

#include "platform/core/number.h"

namespace folha::term {

bool IsTicked(TnpqPowerParam& params, std::string_view name) {
  const TnpqParamItem* param = params.ParamUnCheck(name);
  return param && param->GetAsBoolean();
}

TermOptions ReadTermOptions(TnpqPowerParam& params, int defaultCopies) {
  const int layout = StrToIntDef(params.GetValues("pExibir"), static_cast<int>(FormLayout::Official));
  // At least one copy is made: "0" becomes 1, and text that is no number takes defaultCopies,
  // raised to 1 if lower.
  TermOptions options{
      .layout = static_cast<FormLayout>(layout),
      .copies = std::max(1, StrToIntDef(params.GetValues("pCopias"), defaultCopies)),
      .blank = params.GetValues("pListarEmBranco") == sim_nao::kSim,
      .hideZeros = params.GetValues("pListarZerados") == sim_nao::kSim,
      .log = IsTicked(params, "pGerarLog"),
      .separateOvertime = StrToIntDef(params.GetValues("pSepararEvHorasExtras")) == 1,
      .separateEvents = IsTicked(params, "pSepararEv64_66_67"),
      .otherReferences = StrToIntDef(params.GetValues("pListarReferenciaEventos95And115")) == 1,
      .hundredths = params.GetValues("pImprHoraCentes") == sim_nao::kSim,
  };
  if (options.blank) {
    // The enum order matters: Compact and AllFields rise to Ruled, while Official, being higher,
    // stays.
    options.layout = std::max(options.layout, FormLayout::Ruled);
    options.log = false;
  }
  return options;
}

}  // namespace folha::term
