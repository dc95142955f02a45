/*
 * Reads the whole database into text, one string per row, and finds changes by reading it again
 * over the same connection and comparing.
 */
#include "tests/support/snapshot.h"

#include <algorithm>

namespace folha::test {

Snapshot::Snapshot(Connection& database) : database_(database) {
  for (const std::string& table : database.TableNames()) {
    const QueryResult result = database.Prepare("SELECT * FROM " + table)->Query({});
    std::vector<std::string>& rows = rowsByTable_[table];
    for (std::size_t i = 0; i < result.cells.size(); ++i) {
      // The cells lie in one flat list: with 3 columns, cells 0, 3 and 6 each begin a row.
      if (i % result.columns.size() == 0) rows.emplace_back();
      // The quotes tell the text 'null' from a missing value.
      rows.back() += result.cells[i].IsNull() ? "null," : "'" + result.cells[i].AsString() + "',";
    }
    // A query without ORDER BY promises no order, so unsorted rows could look changed.
    std::ranges::sort(rows);
  }
}

std::vector<std::string> Snapshot::ChangedTables() const {
  auto now = Snapshot(database_).rowsByTable_;
  std::vector<std::string> changed;
  for (const auto& [table, rows] : rowsByTable_) {
    // Taking the table out leaves in `now` only those created since.
    const auto current = now.extract(table);
    if (!current || current.mapped() != rows) changed.push_back(table);
  }
  for (const auto& [created, rows] : now) changed.push_back(created);
  return changed;
}

}  // namespace folha::test
