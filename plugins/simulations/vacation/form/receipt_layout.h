#pragma once

#include <string_view>

#include "platform/data/form/form_module.h"

// Where the receipt's fields and the information on its acquisition period stand.

namespace folha::vacation {

inline constexpr std::string_view kDisregardedGrid = "Datas Desconsiderar";

CloudLayout ReceiptWebLayout();

/// Gives the grid of the dates to disregard, and the buttons at its side, a panel of their own.
void AjustarPainelDatasDesconsiderar(RecordForm& form);
/// The information on the left, and what the user fills on the right.
void ArrangeInColumns(RecordForm& form);
/// Whether to deduct in instalments is asked before their number.
void AskForInstalmentsFirst(RecordForm& form);

}  // namespace folha::vacation
