#pragma once

#include <string>
#include <string_view>

#include "platform/core/environment.h"
#include "platform/data/form/form_module.h"

namespace folha {

/// The fields with which the key of an employee's record begins.
FieldDef CompanyField();
FieldDef ContractField();

/// A record module of an employee. The selection "DataDem_MAIORIGUAL" leaves out the contracts that ended
/// before that date.
class TnDMClientDataSetRescisao : public FormModule {
 public:
  using FormModule::FormModule;
  ~TnDMClientDataSetRescisao() override;

 protected:
  static constexpr std::string_view kDismissedFrom = "DataDem_MAIORIGUAL";

  std::string SelectionCondition(const std::string& name) const override;
};

/// The same, for records that reach eSocial.
class TnDMClientDataSetRescisaoeSocial : public TnDMClientDataSetRescisao {
 public:
  explicit TnDMClientDataSetRescisaoeSocial(TableDef table);
  ~TnDMClientDataSetRescisaoeSocial() override;

  /// Tells the user whether the current record has yet to be sent.
  TnAction& AcaoeSocial() { return action_; }
  /// The table, and the row of it, that stand for the current record in eSocial.
  virtual std::string PegarNomeTabela() const { return Table().table; }
  virtual TnClientDataSet& PegarClientDataSetEventoeSocial() { return DataSet(); }

 protected:
  /// Adds the button of the eSocial action.
  void DepoisConfigurar(RecordForm& form) override;
  /// The web client has no warning dialog, and shows information in its place.
  static DialogType PegarTipoDialogTypeWarning();

 private:
  void ShowStatus();

  TnAction action_;
};

}  // namespace folha
