#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_set.h"

namespace folha {

/// Walks a sorted data set in nested groups, and totals columns over each. Levels count from 0, the
/// outermost.
class TnQuebra {
 public:
  /// Words the group that the data set's current row belongs to.
  using Caption = std::function<std::string(const TnClientDataSet&)>;

  /// Adds a level inside the earlier ones, whose groups end where that column changes.
  void AddQuebra(std::string_view column, Caption caption);
  void Totalizar(std::string_view column) { totalled_.emplace_back(column); }

  /// Goes through the visible rows. Groups start from the outside in, and end from the inside out.
  void Percorrer(TnClientDataSet& rows) const;

  std::function<void(int level, const std::string& caption)> OnCabecalho;
  /// The totals stand in the order in which their columns were named.
  std::function<void(int level, const std::string& caption, const std::vector<double>& totals)> OnTotal;

 private:
  struct Level {
    std::string column;
    Caption caption;
  };

  std::vector<Level> levels_;
  std::vector<std::string> totalled_;
};

}  // namespace folha
