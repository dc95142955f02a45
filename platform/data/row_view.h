#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/data/filter.h"
#include "platform/data/row_store.h"

namespace folha {

/// A FilterTerm whose column has been looked up.
struct ColumnCondition {
  std::size_t column;
  Value value;
  Relation relation;
};

/// The rows that a data set shows, in index order and inside its range and filter, and its place among
/// them. Copies share the cells until one of them changes a row.
class RowView {
 public:
  RowView(std::size_t width, Values cells);

  std::size_t Count() const { return Visible().size(); }
  std::size_t Position() const { return position_; }
  bool Eof() const { return eof_ || Count() == 0; }
  bool Bof() const { return bof_ || Count() == 0; }
  std::optional<RowId> Current() const;
  const Value& Cell(RowId row, std::size_t column) const { return store_->Cell(row, column); }

  void First();
  void Last();
  void Next();
  void Prior();
  void MoveTo(std::size_t position);
  /// These three are false, without moving, when no such row is shown.
  bool MoveToRow(RowId row);
  bool FindKey(const Values& key);
  bool Locate(const ColumnList& columns, const Values& values);

  std::size_t IndexSize() const { return index_.size(); }
  const Range& CurrentRange() const { return range_; }
  /// Cancels the range and goes to the first row.
  void SetIndex(ColumnList columns);
  /// These two stay on the current row when it is still shown, and go to the first otherwise.
  void SetRange(Range range);
  void SetFilter(std::vector<ColumnCondition> conditions);

  /// These two go to the stored row when it is shown.
  void Append(const Values& values);
  void ReplaceCurrent(const Values& values);
  void DeleteCurrent();

 private:
  std::span<const RowId> Visible() const;
  bool Precedes(RowId a, RowId b) const;
  int CompareWithKey(RowId row, const Values& key) const;
  bool IsShown(RowId row) const;
  void Select();
  void SelectFiltered();
  void Reselect(std::optional<RowId> wanted, std::size_t otherwise);
  void InsertInOrder(RowId row);
  void RemoveFromOrder(RowId row);
  RowStore& OwnStore();

  std::shared_ptr<RowStore> store_;
  ColumnList index_;
  Range range_;
  std::vector<ColumnCondition> filter_;
  std::vector<RowId> ordered_;  ///< Every row that is not deleted.
  std::size_t rangeBegin_ = 0;  ///< The range, as positions in `ordered_`.
  std::size_t rangeEnd_ = 0;
  std::vector<RowId> filtered_;  ///< The rows of the range that meet the filter, when there is one.
  std::size_t position_ = 0;
  bool bof_ = true;
  bool eof_ = false;
};

}  // namespace folha
