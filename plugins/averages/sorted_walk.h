#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/matrix.h"
#include "platform/data/data_set.h"
#include "plugins/averages/options.h"
#include "plugins/averages/traits.h"

namespace folha::averages {

/// Moves the main data set through its rows in the order of the breaks, which no index of it can give: a
/// unit's code counts only down to the level asked for.
class SortedWalk {
 public:
  /// Sorts, and goes to the first row.
  SortedWalk(TnClientDataSet& rows, const Options& options, const AveragesTraits& traits);

  bool HasRow() const { return hasRow_; }
  void Next();

  int Done() const { return static_cast<int>(position_); }
  int Total() const { return static_cast<int>(matrix_.size()); }

 private:
  void Locate();

  TnClientDataSet& rows_;
  Rows matrix_;
  // The sort columns that identify a row: their names, and where they stand in the matrix.
  std::string keyNames_;
  std::vector<std::size_t> keyColumns_;
  std::size_t position_ = 0;
  bool hasRow_ = false;
};

}  // namespace folha::averages
