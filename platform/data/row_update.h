#pragma once

#include <string_view>

#include "platform/data/params.h"

namespace folha {

enum class UpdateKind { Insert, Modify, Delete };

/// One posted change on its way to the database.
class RowUpdate {
 public:
  /// The row's columns before and after the change; a new row has none before, a deleted one none after.
  RowUpdate(TParams before, TParams after);

  UpdateKind Kind() const;
  /// A column's new value; in a deleted row, its old one.
  const Value& operator[](std::string_view column) const;
  /// Null in a new row.
  const Value& OldValue(std::string_view column) const { return before_[column]; }

  /// Runs the statement that makes the change in `table`, whose key columns are separated by ";". Throws
  /// EDatabaseError when the row to change is no longer there.
  void WriteTo(std::string_view table, std::string_view key) const;

 private:
  TParams before_;
  TParams after_;
};

}  // namespace folha
