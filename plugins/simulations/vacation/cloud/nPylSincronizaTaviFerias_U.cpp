#include "plugins/simulations/vacation/cloud/nPylSincronizaTaviFerias_U.h"

namespace folha::vacation {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

/// The name with none of its blanks: spaces, tabs, line breaks and the space that does not break, which
/// names pasted from other programs carry.
std::string WithoutBlanks(std::string_view name) {
  std::string packed;
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name.substr(at).starts_with(kNoBreakSpace)) {
      at += kNoBreakSpace.size() - 1;
    } else if (static_cast<unsigned char>(name[at]) > ' ') {
      packed += name[at];
    }
  }
  return packed;
}

}  // namespace

TnDadosEnvio TnPylSincronizaTaviFerias::PreencherDadosEnvio(const TnFerias& vacation,
                                                            const TnCdsEstabMap& establishment) const {
  return {.type = "Ferias_Decorrente",
          .company = establishment.codigoEmpresa.AsInteger(),
          .establishment = establishment.codigoEstab.AsInteger(),
          .registration = establishment.inscrFederal.AsString(),
          .key = Format("%d_%s", {vacation.codigoFuncContr, WithoutBlanks(UpperCase(vacation.nomeFunc))}),
          .start = vacation.dataInicialFerias,
          .payment = vacation.dataPgto};
}

}  // namespace folha::vacation
