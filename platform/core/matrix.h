#pragma once

#include "platform/core/value.h"

namespace folha {

/// Compares two rows by all their columns, from the first on, as Compare does.
int QSFuncCEAllCols(const Values& a, const Values& b);

/// Sorts the rows by a comparison; equal rows keep their order.
void QSort(Rows& rows, int (*compare)(const Values&, const Values&));

}  // namespace folha
