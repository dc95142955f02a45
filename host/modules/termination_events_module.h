#pragma once

#include "platform/data/data_module.h"

namespace folha::host {

/// Enters the events that are typed for a termination, each with a reference to be priced or with a value.
class TnPylDMRescisaoMovim : public TnDMClientDataSet {
 public:
  TnPylDMRescisaoMovim();

  std::string ChavePrimaria() const override {
    return "CodigoEmpresa;CodigoFuncContr;Complementar;CodigoEvento";
  }

 protected:
  void ValidarDado() override;
  void BeforeUpdateRecord(const RowUpdate& row) override;
};

}  // namespace folha::host
