#pragma once

#include "platform/payroll/esocial_module.h"

namespace folha::vacation {

/// The base of the histories whose rows hold from a start date. A selection from a date also lists the
/// row that is in force on it.
class TnPylDMCDSDataInicial : public TnDMClientDataSetRescisaoeSocial {
 public:
  using TnDMClientDataSetRescisaoeSocial::TnDMClientDataSetRescisaoeSocial;

 protected:
  void DepoisConfigurar(RecordForm& form) override;
  std::string SelectionCondition(const std::string& name) const override;
};

}  // namespace folha::vacation
