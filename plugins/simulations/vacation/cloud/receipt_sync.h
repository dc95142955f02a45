#pragma once

#include "platform/data/data_module.h"

namespace folha::vacation {

/// Tells the cloud service of a receipt that is new, or whose employee or dates have changed.
class ReceiptSync {
 public:
  explicit ReceiptSync(TnDMClientDataSet& module) : module_(module) {}

  /// Before a post: notes whether the change is one to tell of. A simulated receipt never is.
  void VerificarSincronizacao(bool simulation);
  /// After the post: queues and sends the receipt, if so noted.
  void SincronizarFerias();

 private:
  TnDMClientDataSet& module_;
  bool due_ = false;
};

}  // namespace folha::vacation
