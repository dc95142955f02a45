#pragma once

#include <string_view>

#include "platform/payroll/esocial_module.h"

namespace folha::vacation {

/// The columns that identify a receipt, and link its details to it.
inline constexpr std::string_view kReceiptKey =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS";
inline constexpr std::string_view kVacationMenu = "02 Funcionários\\050 Férias";

/// What the vacation-receipt modules have in common.
class TnPylDMReciboFeriasBase : public TnDMClientDataSetRescisaoeSocial {
 public:
  explicit TnPylDMReciboFeriasBase(TableDef table = {.caption = "Recibo de Férias Base"});

  std::string ChavePrimaria() const override { return {}; }
  void GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                        const std::function<void()>& onExecute) override;

  /// A warning, left out where nobody is there to read it.
  void MostrarAviso(std::string_view text) const;

  /// Whether scheduled vacations are being calculated, one after the other.
  bool CalculandoProgramadas() const { return calculatingScheduled_; }
  void SetCalculandoProgramadas(bool on) { calculatingScheduled_ = on; }

 private:
  bool calculatingScheduled_ = false;
};

/// Tells why the movement of a settled receipt cannot be changed.
void AvisarReciboBaixado();

}  // namespace folha::vacation
