#pragma once

#include "platform/data/sql.h"
#include "platform/report/parameters.h"
#include "platform/report/tax_control.h"

namespace folha::sefip {

/// The rules that keep the SEFIP form consistent while the user fills it.
class SefipForm {
 public:
  explicit SefipForm(TnpqPowerParam& form) : form_(form) {}

  /// Offers only the tax codes of the SEFIP.
  void Configure();
  /// A labour claim goes with its own tax codes, and only it has a grouping period.
  void Changed(const TnpqParamItem& param);
  /// A grouping period fills the competences.
  void Left(const TnpqParamItem& param);

 private:
  TnFraControle& Editor(std::string_view name) const { return form_.EdFindFieldControl(name); }
  bool EhTipoArquivo5() const;
  bool EhCodigoReclamatoria() const;
  void HabilitarPeriodoAgrupador(bool enabled);
  void LimparPeriodoAgrupador();

  TnpqPowerParam& form_;
  TnControleImposto taxControl_;
  Cursor groupingPeriod_;
};

}  // namespace folha::sefip
