#include "platform/data/row_store.h"

#include <algorithm>
#include <functional>

#include "platform/core/number.h"

namespace folha {
namespace {

std::size_t HashOfNumber(double number) { return std::hash<double>{}(number); }
std::size_t HashOfDay(Date date) { return std::hash<int>{}(date.Serial()); }

/// Values that Compare holds equal hash alike: 7, 7.0 and "7"; a date, its midnight and its text.
std::size_t HashOfValue(const Value& value) {
  switch (value.Type()) {
    case ValueType::Null: return 0;
    case ValueType::Date:
    case ValueType::DateTime: return HashOfDay(value.AsDate());
    case ValueType::Text:
      if (const auto number = TryStrToFloat(value.View())) return HashOfNumber(*number);
      if (const auto date = TryStrToDate(value.View())) return HashOfDay(*date);
      [[fallthrough]];
    case ValueType::Blob: return std::hash<std::string_view>{}(value.View());
    default: return HashOfNumber(value.AsFloat());
  }
}

std::size_t Combine(std::size_t hash, const Value& value) {
  constexpr std::size_t kPrime = 1'000'003;
  return hash * kPrime + HashOfValue(value);
}

}  // namespace

RowStore::RowStore(std::size_t width, Values cells)
    : width_(width), cells_(std::move(cells)), deleted_(width == 0 ? 0 : cells_.size() / width) {}

RowId RowStore::Append(const Values& values) {
  const RowId row = Size();
  cells_.insert(cells_.end(), values.begin(), values.end());
  deleted_.push_back(false);
  AddToBuckets(row);
  return row;
}

void RowStore::Replace(RowId row, const Values& values) {
  std::ranges::copy(values, &cells_[row * width_]);
  AddToBuckets(row);
}

std::span<const RowId> RowStore::Candidates(const ColumnList& columns, const Values& key) const {
  const auto [entry, isNew] = bucketsByColumns_.try_emplace(columns);
  Buckets& buckets = entry->second;
  if (isNew) {
    for (RowId row = 0; row < Size(); ++row) buckets[HashOf(row, columns)].push_back(row);
  }

  std::size_t hash = 0;
  for (const Value& value : key) hash = Combine(hash, value);
  const auto bucket = buckets.find(hash);
  if (bucket == buckets.end()) return {};
  return bucket->second;
}

std::size_t RowStore::HashOf(RowId row, const ColumnList& columns) const {
  std::size_t hash = 0;
  for (const std::size_t column : columns) hash = Combine(hash, Cell(row, column));
  return hash;
}

// A changed row also stays in its former bucket, where it is a candidate that no longer matches.
void RowStore::AddToBuckets(RowId row) {
  for (auto& [columns, buckets] : bucketsByColumns_) {
    std::vector<RowId>& bucket = buckets[HashOf(row, columns)];
    const auto place = std::ranges::lower_bound(bucket, row);
    if (place == bucket.end() || *place != row) bucket.insert(place, row);
  }
}

}  // namespace folha
