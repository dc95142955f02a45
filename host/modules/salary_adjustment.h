#pragma once

#include <optional>

#include "platform/data/data_module.h"
#include "platform/data/process_module.h"

namespace folha::host {

/// The grid of a salary adjustment, kept in memory: for the salaries from `Inicial` to `Final`, the
/// percentages of the raise (`PercSal`), of its complement (`PercCompl`) and of the advance on the next
/// collective agreement (`PercAntec`).
class TnPylDMTabSalIntervalo : public TnDMClientDataSet {
 public:
  TnPylDMTabSalIntervalo();

  std::string ChavePrimaria() const override { return "Inicial"; }

 protected:
  void AfterConstruction() override { Open(); }
  void ValidarDado() override;
};

/// Raises salaries, and teachers' class values, by the percentages of its grid: each gets a new history row.
///
/// - Data, CodigoMotivo: the date and the reason of the new rows.
/// - TipoReajuste, OndeAtu: only a percentage (`tipo_reajuste`) on the contracts' histories (1) is known.
/// - AtuSal, AtuCompl, AtuAntec: which of the three percentages count. They are added, not compounded.
/// - Empresas, Funcs, Estabs, Organs, Sinds, TiposContrs: code lists that select the employees.
/// - Admitido, Demitido: whether those admitted, and those dismissed, in the month of Data take part.
/// - Normativo: no monthly salary ends below the union's floor.
/// - Arredondar: monthly salaries are rounded up to whole reais.
class TnPylDPTabSalPerc : public TnDMPowerParam {
 public:
  /// Creates the grid's module, with this module's name as its instance name.
  void CriarForm() override;
  void Executar() override;

 private:
  SqlFragment SelectedContracts() const;
  void AdjustSalaries(const TParams& dates);
  void AdjustClassValues(const TParams& dates);
  /// The amount after the raise of its interval; nothing when it lies in none.
  std::optional<double> Raised(double amount) const;

  ModuleHandle<TnDMClientDataSet> intervals_;
};

}  // namespace folha::host
