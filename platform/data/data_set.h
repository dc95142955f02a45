#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/text.h"
#include "platform/data/connection.h"
#include "platform/data/field.h"
#include "platform/data/filter.h"
#include "platform/data/params.h"
#include "platform/data/sql_fragment.h"

namespace folha {

class RowView;

/// Names one row whatever the index, range or filter, until the data set is refreshed. Empty by default.
using Bookmark = std::optional<std::uint32_t>;

enum class DataSetState { Inactive, Browse, Insert, Edit };

/// Rows held in memory, with a cursor. Column names are case-blind, and lists of them are separated by
/// ";". Ranges, key searches, locates and equality filters do not scan the rows, so they may be repeated
/// per employee. Every misuse is an EDatabaseError.
class TnClientDataSet {
 public:
  using Handler = std::function<void()>;
  class Iterator;

  /// Closed, and without columns.
  TnClientDataSet();
  /// Open and empty, to be filled by hand.
  explicit TnClientDataSet(const std::vector<FieldDef>& fields);
  ~TnClientDataSet();
  TnClientDataSet(const TnClientDataSet&) = delete;
  TnClientDataSet& operator=(const TnClientDataSet&) = delete;

  // Opening

  /// The SQL text, or the name of a repository statement, that Open runs.
  const SqlFragment& CommandText() const { return commandText_; }
  void SetCommandText(SqlFragment sql) { commandText_ = std::move(sql); }
  /// Calls BeforeOpen, runs the command on the shared connection and stands on the first row. An open
  /// data set is refreshed: it keeps its fields, index and filter, and loses its range.
  void Open(const TParams& params = {});
  /// The same, with only the rows that hold `narrowing`: the others are not in it at all.
  void Open(const TParams& params, const Filter& narrowing);
  /// The same, with values bound to the parameters in order of first appearance.
  void Open(const Values& values);
  void Open(const Values& values, const Filter& narrowing);
  /// Opens it without rows, on the given columns.
  void CreateDataSet(const std::vector<FieldDef>& fields);
  /// Drops the rows; the fields stay.
  void Close();
  bool Active() const { return state_ != DataSetState::Inactive; }
  /// A second cursor over the rows as they are now, with the same index and without range or filter.
  std::unique_ptr<TnClientDataSet> Clone() const;

  // Fields

  /// The current row's value; null when there is no row. Throws when there is no such column.
  const Value& operator[](std::string_view name) const { return FieldByName(name).GetValue(); }
  /// The second column of one name is found as Name_1.
  TField& FieldByName(std::string_view name) const;
  TField* FindField(std::string_view name) const;
  /// Columns count from 0.
  TField& Field(std::size_t position) const;
  std::size_t FieldCount() const { return fields_.size(); }
  /// The current row's values in the named columns.
  Values FieldValues(std::string_view names) const;

  // Moving. Only the rows inside the range and the filter count. A row being edited is posted first.

  void First();
  void Last();
  /// On the last row it stays there and sets Eof.
  void Next();
  /// On the first row it stays there and sets Bof.
  void Prior();
  bool Eof() const;
  bool Bof() const;
  bool IsEmpty() const { return RecordCount() == 0 && state_ != DataSetState::Insert; }
  int RecordCount() const;
  /// The current row's position, from 1; 0 when there is no row.
  int RecNo() const;
  void SetRecNo(int position);
  Bookmark GetBookmark() const;
  /// False, without moving, for an empty bookmark and for a row that is deleted or hidden.
  bool GotoBookmark(Bookmark bookmark);
  /// `for (const auto& row : dataSet)` moves the cursor from the first row to the end; `row` is the data set.
  Iterator begin();
  std::default_sentinel_t end() const { return {}; }

  // Order and selection

  const std::string& IndexFieldNames() const { return indexFieldNames_; }
  /// Orders the rows by these columns, cancels the range and goes to the first row. Rows with equal keys
  /// keep the order in which they came, so an index on the leading columns of an ORDER BY keeps that order.
  void SetIndexFieldNames(std::string_view names);
  /// Shows the rows whose leading index columns equal `key`, and goes to the first.
  void SetRange(const Values& key) { SetRange(key, key); }
  void SetRange(const Values& from, const Values& to);
  /// Shows all rows again, and stays on the current one.
  void CancelRange();
  /// Shows the rows that meet the filter, and goes to the first.
  void SetFilter(const Filter& filter);
  /// Drops the filter, and stays on the current row.
  void ClearFilter();
  /// Goes to the first row whose leading index columns equal `key`; false, without moving, when none does.
  bool FindKey(const Values& key);
  /// The same for any columns.
  bool Locate(std::string_view names, const Values& values);

  // Editing. It changes the rows in memory only.

  DataSetState State() const { return state_; }
  /// True while a row is inserted or edited.
  bool IsEditing() const { return state_ == DataSetState::Insert || state_ == DataSetState::Edit; }
  /// Starts a new row with the fields' defaults.
  void Append();
  /// Starts editing the current row, unless a row is being edited already.
  void Edit();
  /// Short for `FieldByName(name).SetValue(value)`.
  void Set(std::string_view name, const Value& value) { FieldByName(name).SetValue(value); }
  /// Stores the row being edited. Throws EnField for a required field that is null.
  void Post();
  void Cancel();
  /// Deletes the current row and goes to the next one, or to the last.
  void Delete();
  /// Appends and posts a row with these values in its first columns.
  void AppendRecord(const Values& values);
  /// Drops all rows and stays open.
  void EmptyDataSet();

  /// Where the field mapper keeps the one mapper of a class that belongs to this data set.
  std::shared_ptr<void>& MapperSlot(const void* mapperClass);

  // Handlers. One that throws ends the operation.

  Handler BeforeOpen;
  Handler AfterScroll;
  Handler AfterInsert;
  Handler AfterEdit;
  Handler BeforePost;
  Handler AfterPost;
  Handler AfterCancel;
  Handler BeforeDelete;
  Handler AfterDelete;
  /// After each assignment to a field.
  std::function<void(TField&)> OnFieldChange;
  /// When a row is stored or deleted, ahead of AfterPost and AfterDelete. `before` is empty for a new
  /// row and `after` for a deleted one.
  std::function<void(const Values& before, const Values& after)> OnRowChange;

 private:
  friend class TField;
  friend class ScopedBookmark;
  friend class ScopedFilter;
  friend class ScopedRange;

  void Load(QueryResult result);
  void DefineFields(const std::vector<FieldDef>& fields);
  void ShowRows(Values cells);
  std::vector<std::size_t> ColumnsOf(std::string_view names) const;
  void ApplyFilter(const Filter& filter);
  void CheckBrowseMode();
  void DropEdit();
  bool Scrolled(bool moved = true);
  const Value& StoredValue(std::size_t column) const;
  Values StoredRow() const;

  SqlFragment commandText_;
  std::string indexFieldNames_;
  Filter filter_;
  DataSetState state_ = DataSetState::Inactive;
  std::vector<std::unique_ptr<TField>> fields_;
  NameMap<TField*> fieldsByName_;
  std::unique_ptr<RowView> view_;
  Values editedRow_;
  std::map<const void*, std::shared_ptr<void>> mappers_;
};

class TnClientDataSet::Iterator {
 public:
  explicit Iterator(TnClientDataSet& dataSet) : dataSet_(&dataSet) {}

  TnClientDataSet& operator*() const { return *dataSet_; }
  void operator++() { dataSet_->Next(); }
  bool operator==(std::default_sentinel_t) const { return dataSet_->Eof(); }

 private:
  TnClientDataSet* dataSet_;
};

// The three guards cancel a row that is still being edited when they end.

/// Holds a range for its lifetime; then the range before it holds again.
class ScopedRange {
 public:
  ScopedRange(TnClientDataSet& dataSet, const Values& key) : ScopedRange(dataSet, key, key) {}
  ScopedRange(TnClientDataSet& dataSet, const Values& from, const Values& to);
  ~ScopedRange();
  ScopedRange(const ScopedRange&) = delete;
  ScopedRange& operator=(const ScopedRange&) = delete;

 private:
  TnClientDataSet& dataSet_;
  Range previous_;
};

/// Holds a filter for its lifetime; then the filter before it holds again.
class ScopedFilter {
 public:
  ScopedFilter(TnClientDataSet& dataSet, const Filter& filter);
  ~ScopedFilter();
  ScopedFilter(const ScopedFilter&) = delete;
  ScopedFilter& operator=(const ScopedFilter&) = delete;

 private:
  TnClientDataSet& dataSet_;
  Filter previous_;
};

/// Goes back to the current row when it ends. Declare it ahead of a range or filter that may hide that row.
class ScopedBookmark {
 public:
  explicit ScopedBookmark(TnClientDataSet& dataSet);
  ~ScopedBookmark();
  ScopedBookmark(const ScopedBookmark&) = delete;
  ScopedBookmark& operator=(const ScopedBookmark&) = delete;

 private:
  TnClientDataSet& dataSet_;
  Bookmark bookmark_;
  bool atEnd_;
};

}  // namespace folha
