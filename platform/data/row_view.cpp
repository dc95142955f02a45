#include "platform/data/row_view.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace folha {
namespace {

/// Up to this many rows, looking at each is cheaper than hashing the data set.
constexpr std::size_t kFewRows = 64;

bool Meets(const Value& value, const ColumnCondition& condition) {
  if (condition.relation == Relation::Equal) return value == condition.value;
  if (value.IsNull() || condition.value.IsNull()) return false;
  const int order = Compare(value, condition.value);
  return condition.relation == Relation::Less ? order < 0 : order > 0;
}

}  // namespace

RowView::RowView(std::size_t width, Values cells)
    : store_(std::make_shared<RowStore>(width, std::move(cells))), ordered_(store_->Size()) {
  std::iota(ordered_.begin(), ordered_.end(), RowId{0});
  Select();
}

std::optional<RowId> RowView::Current() const {
  const auto rows = Visible();
  if (rows.empty()) return std::nullopt;
  return rows[position_];
}

void RowView::First() {
  MoveTo(0);
  bof_ = true;
}

void RowView::Last() {
  MoveTo(Count());
  eof_ = true;
}

void RowView::Next() { position_ + 1 < Count() ? MoveTo(position_ + 1) : Last(); }

void RowView::Prior() { position_ > 0 ? MoveTo(position_ - 1) : First(); }

void RowView::MoveTo(std::size_t position) {
  position_ = Count() == 0 ? 0 : std::min(position, Count() - 1);
  bof_ = eof_ = false;
}

bool RowView::MoveToRow(RowId row) {
  if (row >= store_->Size()) return false;
  const auto rows = Visible();
  const auto found = std::ranges::lower_bound(rows, row, std::bind_front(&RowView::Precedes, this));
  if (found == rows.end() || *found != row) return false;
  MoveTo(found - rows.begin());
  return true;
}

bool RowView::FindKey(const Values& key) {
  const auto rows = Visible();
  const auto found =
      std::ranges::partition_point(rows, [&](RowId row) { return CompareWithKey(row, key) < 0; });
  if (found == rows.end() || CompareWithKey(*found, key) != 0) return false;
  MoveTo(found - rows.begin());
  return true;
}

bool RowView::Locate(const ColumnList& columns, const Values& values) {
  const auto matches = [&](RowId row) {
    return std::ranges::equal(columns, values, {}, [&](std::size_t column) { return Cell(row, column); });
  };

  const auto rows = Visible();
  const auto candidates = rows.size() <= kFewRows ? rows : store_->Candidates(columns, values);
  if (rows.size() <= candidates.size()) {
    const auto found = std::ranges::find_if(rows, matches);
    return found != rows.end() && MoveToRow(*found);
  }

  std::optional<RowId> first;
  for (const RowId row : candidates) {
    if ((!first || Precedes(row, *first)) && matches(row) && IsShown(row)) first = row;
  }
  return first && MoveToRow(*first);
}

void RowView::SetIndex(ColumnList columns) {
  range_ = {};
  if (columns != index_) {
    index_ = std::move(columns);
    const auto precedes = std::bind_front(&RowView::Precedes, this);
    if (!std::ranges::is_sorted(ordered_, precedes)) std::ranges::sort(ordered_, precedes);
  }
  Select();
  First();
}

void RowView::SetRange(Range range) {
  const auto current = Current();
  range_ = std::move(range);
  Reselect(current, 0);
}

void RowView::SetFilter(std::vector<ColumnCondition> conditions) {
  const auto current = Current();
  filter_ = std::move(conditions);
  Reselect(current, 0);
}

void RowView::Append(const Values& values) {
  const RowId row = OwnStore().Append(values);
  InsertInOrder(row);
  Reselect(row, position_);
}

void RowView::ReplaceCurrent(const Values& values) {
  const RowId row = Current().value();
  const bool keepsPlace =
      std::ranges::all_of(index_, [&](std::size_t column) { return Cell(row, column) == values[column]; });
  if (!keepsPlace) RemoveFromOrder(row);
  OwnStore().Replace(row, values);
  if (!keepsPlace) InsertInOrder(row);
  Reselect(row, position_);
}

void RowView::DeleteCurrent() {
  const RowId row = Current().value();
  RemoveFromOrder(row);
  OwnStore().Delete(row);
  Reselect(std::nullopt, position_);
}

std::span<const RowId> RowView::Visible() const {
  if (!filter_.empty()) return filtered_;
  return std::span(ordered_).subspan(rangeBegin_, rangeEnd_ - rangeBegin_);
}

bool RowView::Precedes(RowId a, RowId b) const {
  for (const std::size_t column : index_) {
    if (const int order = Compare(Cell(a, column), Cell(b, column))) return order < 0;
  }
  return a < b;
}

int RowView::CompareWithKey(RowId row, const Values& key) const {
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (const int order = Compare(Cell(row, index_[i]), key[i])) return order;
  }
  return 0;
}

bool RowView::IsShown(RowId row) const {
  return !store_->IsDeleted(row) && CompareWithKey(row, range_.from) >= 0 &&
         CompareWithKey(row, range_.to) <= 0 &&
         std::ranges::all_of(
             filter_, [&](const ColumnCondition& each) { return Meets(Cell(row, each.column), each); });
}

void RowView::Select() {
  const auto begin =
      std::ranges::partition_point(ordered_, [&](RowId row) { return CompareWithKey(row, range_.from) < 0; });
  const auto end = std::partition_point(begin, ordered_.end(),
                                        [&](RowId row) { return CompareWithKey(row, range_.to) <= 0; });
  rangeBegin_ = begin - ordered_.begin();
  rangeEnd_ = end - ordered_.begin();
  if (!filter_.empty()) SelectFiltered();
}

void RowView::SelectFiltered() {
  ColumnList columns;
  Values key;
  for (const ColumnCondition& condition : filter_) {
    if (condition.relation != Relation::Equal) continue;
    columns.push_back(condition.column);
    key.push_back(condition.value);
  }

  auto candidates = std::span<const RowId>(ordered_).subspan(rangeBegin_, rangeEnd_ - rangeBegin_);
  if (!columns.empty() && candidates.size() > kFewRows) {
    const auto hashed = store_->Candidates(columns, key);
    if (hashed.size() < candidates.size()) candidates = hashed;
  }

  filtered_.clear();
  std::ranges::copy_if(candidates, std::back_inserter(filtered_), std::bind_front(&RowView::IsShown, this));
  std::ranges::sort(filtered_, std::bind_front(&RowView::Precedes, this));
}

void RowView::Reselect(std::optional<RowId> wanted, std::size_t otherwise) {
  Select();
  if (!wanted || !MoveToRow(*wanted)) MoveTo(otherwise);
}

void RowView::InsertInOrder(RowId row) {
  ordered_.insert(std::ranges::lower_bound(ordered_, row, std::bind_front(&RowView::Precedes, this)), row);
}

void RowView::RemoveFromOrder(RowId row) {
  ordered_.erase(std::ranges::lower_bound(ordered_, row, std::bind_front(&RowView::Precedes, this)));
}

RowStore& RowView::OwnStore() {
  if (store_.use_count() > 1) store_ = std::make_shared<RowStore>(*store_);
  return *store_;
}

}  // namespace folha
