#pragma once

#include "plugins/simulations/vacation/receipt/receipt_fields.h"

// A vacation may be paid in instalments: further receipts, each with its percentage of the main one.

namespace folha::vacation {

bool HasInstalments(const ReceiptKey& key);

/// Throws for a main receipt whose instalments would no longer add up to it.
void ValidarAlteracaoParcelado(const ReceiptKey& key);
/// Throws for any receipt of a vacation that is paid in instalments.
void ValidarRecalculoParcelado(const ReceiptFields& receipt);

/// Deletes the vacation's instalments but that of `key`, with what they left to be paid; all or none.
void ExcluirRecibosParcelados(const ReceiptKey& key);

}  // namespace folha::vacation
