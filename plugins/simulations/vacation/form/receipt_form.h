#pragma once

#include <memory>
#include <optional>

#include "platform/data/form/form_tools.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// The receipt's record form: its layout, its actions and the forms that they open.
class ReceiptForm {
 public:
  /// Declares the module's own actions and its web layout.
  explicit ReceiptForm(TnPylDMReciboFerias& module);
  ~ReceiptForm();

  /// The module calls these from its hooks of the same names, after the inherited step.
  void AntesConfigurar(RecordForm& form);
  void DepoisConfigurar(RecordForm& form);
  void DoFormDestroy();
  void AfterApplyUpdates() { movementChanged_ = false; }

  /// Shows who changed the record last, when, and where it came from.
  void ShowRecordStatus();

  /// Calculating and changing the movement need a stored receipt.
  void DesabilitarAcoes();
  void HabilitarAcoes();
  /// Offers to calculate again a receipt that has been calculated; nothing without the desktop form.
  void OfferRecalculation();

  /// The form of the receipt's movement; read-only once a later payment has been settled.
  std::unique_ptr<RecordForm> CriarFormTool();
  void FinalizarFormTool(std::unique_ptr<RecordForm> form);

  /// Null without a form.
  TnControleMemCalc* ControleMemCalc() { return memory_ ? &*memory_ : nullptr; }

 private:
  void CreateToolButtons(RecordForm& form);
  void OfferMovementAsTool();
  void AbrirMovimentoFerias();
  void OpenWebMovement();
  void AbrirCalculoFeriasColetivas();
  void DepoisAplicarMovimento();

  TnPylDMReciboFerias& module_;
  TnAction webMovement_;
  TnAction webCalculate_;
  TnAction* movement_ = nullptr;
  TnAction* calculate_ = nullptr;
  std::optional<TnControleMemCalc> memory_;
  std::unique_ptr<RecordForm> webMovementForm_;
  std::function<void()> keptAfterApply_;
  bool movementChanged_ = false;
};

}  // namespace folha::vacation
