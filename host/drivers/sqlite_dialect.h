#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/drivers/sqlite_types.h"

namespace folha::host {

struct TableColumn {
  std::string name;
  SqlType type;
};

/// Gives the columns of a table, in their order.
using TableLookup = std::function<std::vector<TableColumn>(std::string_view table)>;

/// Rewrites a statement so that SQLite answers it as a strict database would: casts convert and round,
/// stored values take their column's type, a day has one spelling, the clock is the platform's, names
/// sort as they are read and nulls sort last. The result calls the functions of sqlite_functions.h.
std::string ToSqliteDialect(std::string_view statement, const TableLookup& columnsOf);

}  // namespace folha::host
