/*
 * Reads a sort key from each row of the main data set into a matrix, sorts the matrix, and then
 * steps through it, moving the data set to the matching row each time. The data set itself is not
 * reordered. Columns marked as identifying serve to find a row again; the others only order.
 */
#include "plugins/averages/sorted_walk.h"

#include "platform/core/text.h"
#include "platform/payroll/organisation.h"

namespace folha::averages {
namespace {

struct SortColumn {
  const TField* field = nullptr;
  bool identifies = false;
  int unitLevels = 0;

  // With codes cut to two levels, units that differ only from the third on read as equal, and the
  // later columns decide their order.
  Value Read() const {
    return unitLevels > 0 ? PontoIdenta(field->AsString(), unitLevels) : field->GetValue();
  }
};

std::vector<SortColumn> SortColumns(const TnClientDataSet& rows, const Options& options,
                                    const AveragesTraits& traits) {
  std::vector<SortColumn> columns;
  const auto addKeys = [&](std::string_view names) {
    for (const std::string& name : Split(names, ';')) columns.push_back({&rows.FieldByName(name), true});
  };

  addKeys("CodigoEmpresa");
  addKeys(traits.sortAfterCompany);
  if (options.lastLevel >= kEstablishmentLevel) columns.push_back({&rows.FieldByName("CodigoEstab")});
  if (options.lastLevel >= kFirstUnitLevel) {
    columns.push_back({.field = &rows.FieldByName("ClassifOrgan"), .unitLevels = options.unitLevels});
  }
  if (options.byName) columns.push_back({&rows.FieldByName("NomeFunc")});
  addKeys("CodigoFuncContr");
  addKeys(traits.sortAfterContract);
  return columns;
}

}  // namespace

SortedWalk::SortedWalk(TnClientDataSet& rows, const Options& options, const AveragesTraits& traits)
    : rows_(rows) {
  const std::vector<SortColumn> columns = SortColumns(rows, options, traits);
  std::vector<std::string> names;
  // Gathers names and positions side by side, because Locate pairs them one to one. NomeFunc, for
  // one, takes a place in the matrix that keyColumns_ skips.
  for (std::size_t position = 0; position < columns.size(); ++position) {
    if (!columns[position].identifies) continue;
    names.push_back(columns[position].field->FieldName());
    keyColumns_.push_back(position);
  }
  keyNames_ = Join(names, ";");

  for (rows.First(); !rows.Eof(); rows.Next()) {
    Values& sortKey = matrix_.emplace_back();
    for (const SortColumn& column : columns) sortKey.push_back(column.Read());
  }
  QSort(matrix_, QSFuncCEAllCols);
  Locate();
}

void SortedWalk::Next() {
  ++position_;
  Locate();
}

// An empty matrix, its end, or a row that the data set cannot find leaves HasRow false. The
// identifying columns must differ from row to row, or two steps would land on the same one.
void SortedWalk::Locate() {
  hasRow_ = position_ < matrix_.size();
  if (!hasRow_) return;

  Values key;
  for (const std::size_t column : keyColumns_) key.push_back(matrix_[position_][column]);
  hasRow_ = rows_.Locate(keyNames_, key);
}

}  // namespace folha::averages
