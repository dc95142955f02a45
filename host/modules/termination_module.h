#pragma once

#include "platform/data/data_module.h"

namespace folha::host {

/// Enters terminations. From the notice it settles the termination date, the payment date, the days of
/// salary due and, unless they were given, the days of notice not worked; storing a termination ends the
/// contract.
///
/// A field is configured when the user leaves it, so whoever fills a record calls ConfigurarCampo.
class TnPylDMRescisao : public TnDMClientDataSet {
 public:
  TnPylDMRescisao();

  std::string ChavePrimaria() const override { return "CodigoEmpresa;CodigoFuncContr;Complementar"; }
  void ConfigurarCampo(TField* sender) override;

 protected:
  void ValidarDado() override;
  void AfterUpdateRecord(const RowUpdate& row) override;

 private:
  void Check(const TField& field) const;
  void CheckContract(const TField& contract) const;
  void CheckNotBeforeAdmission(const TField& date) const;
  void SettleDates();
  void ProposeUnworkedNotice();
};

}  // namespace folha::host
