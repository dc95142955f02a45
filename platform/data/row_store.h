#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/value.h"

namespace folha {

using RowId = std::uint32_t;
using ColumnList = std::vector<std::size_t>;

/// The cells of a data set. Rows are numbered as they come, and keep their numbers when others are deleted.
class RowStore {
 public:
  /// `cells` holds row after row.
  RowStore(std::size_t width, Values cells);

  /// Deleted rows count too.
  RowId Size() const { return static_cast<RowId>(deleted_.size()); }
  bool IsDeleted(RowId row) const { return deleted_[row]; }
  const Value& Cell(RowId row, std::size_t column) const { return cells_[row * width_ + column]; }

  RowId Append(const Values& values);
  void Replace(RowId row, const Values& values);
  void Delete(RowId row) { deleted_[row] = true; }

  /// The rows that may hold `key` in these columns: all that do, and perhaps others. The first search by
  /// some columns hashes the rows; later ones take constant time.
  std::span<const RowId> Candidates(const ColumnList& columns, const Values& key) const;

 private:
  using Buckets = std::unordered_map<std::size_t, std::vector<RowId>>;

  std::size_t HashOf(RowId row, const ColumnList& columns) const;
  void AddToBuckets(RowId row);

  std::size_t width_;
  Values cells_;
  std::vector<bool> deleted_;
  mutable std::map<ColumnList, Buckets> bucketsByColumns_;
};

}  // namespace folha
