/*
 * Orders rows of values stably by a three-way comparison, such as the column-by-column one here.
 */
#include "platform/core/matrix.h"

#include <algorithm>

namespace folha {

int QSFuncCEAllCols(const Values& a, const Values& b) {
  // Columns beyond the shorter row are ignored, so unequal lengths can tie.
  for (std::size_t column = 0; column < std::min(a.size(), b.size()); ++column) {
    if (const int order = Compare(a[column], b[column])) return order;
  }
  return 0;
}

void QSort(Rows& rows, int (*compare)(const Values&, const Values&)) {
  std::ranges::stable_sort(rows, [compare](const Values& a, const Values& b) { return compare(a, b) < 0; });
}

}  // namespace folha
