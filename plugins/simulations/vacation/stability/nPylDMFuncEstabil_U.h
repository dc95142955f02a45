/*
 * Declares the stability history as a module that the suite can open from its menu and that other
 * code can use directly to add rows.
 */
#pragma once

#include "plugins/simulations/vacation/stability/nPylDMCDSDataInicial_U.h"

namespace folha::vacation {

/// The history of an employee's job stabilities.
class TnPylDMFuncEstabil : public TnPylDMCDSDataInicial {
 public:
  TnPylDMFuncEstabil();

  // InserirEstabilidade passes its three key values to FindKey in this order, so the two must
  // change together.
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL"; }
  // The base class widens DataInicial_MAIORIGUAL to include the row in force on the chosen date.
  std::string PegarVerificaSelecao() const override {
    return "CodigoEmpresa;DataDem_MAIORIGUAL;DataInicial_MAIORIGUAL";
  }
  ModuleKind PegarTipoObjeto() const override { return ModuleKind::Record; }
  void GerarPrincAction(TnActionList& actions, const SuiteModules& modules,
                        const std::function<void()>& onExecute) override;
  void ConfigurarCampo(TField* sender) override;

 protected:
  void DepoisConfigurar(RecordForm& form) override;
  void ValidarDado() override;
  void BeforePost() override;

 private:
  void FiltrarEstabilidadesEmpresa(SqlFragment& filter) const;
};

}  // namespace folha::vacation
