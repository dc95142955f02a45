/*
 * Writes rows through multi-row INSERT statements, cut into batches whose text is reused while
 * their size stays the same.
 */
#include "platform/data/insert_rows.h"

#include <algorithm>
#include <bit>
#include <string>

#include "platform/data/sql.h"

namespace folha {
namespace {

constexpr std::size_t kMostRowsPerStatement = 32;

// Numbers the parameters across rows: two rows of two columns end in (:v0, :v1), (:v2, :v3), the
// order in which the cells are passed.
std::string InsertText(std::string_view table, std::string_view columns, std::size_t rows) {
  const std::size_t width = Split(columns, ',').size();
  std::string sql = Format("INSERT INTO %s (%s) VALUES ", {table, columns});
  for (std::size_t cell = 0; cell < rows * width; ++cell) {
    sql += cell == 0 ? "(" : cell % width == 0 ? "), (" : ", ";
    sql += ":v" + std::to_string(cell);
  }
  return sql + ")";
}

}  // namespace

void InsertRows(std::string_view table, std::string_view columns, const Rows& rows) {
  std::string sql;
  std::size_t batch = 0;
  Values cells;
  // 45 rows go as batches of 32, 8, 4 and 1; an empty list runs no statement.
  for (std::size_t done = 0; done < rows.size(); done += batch) {
    // Batches are powers of two, so that a table needs only a few prepared statements.
    const std::size_t size = std::bit_floor(std::min(rows.size() - done, kMostRowsPerStatement));
    if (size != batch) sql = InsertText(table, columns, size);
    batch = size;

    cells.clear();
    for (std::size_t row = done; row < done + batch; ++row) {
      cells.insert(cells.end(), rows[row].begin(), rows[row].end());
    }
    ExecutarSQLDireto(sql, cells);
  }
}

}  // namespace folha
