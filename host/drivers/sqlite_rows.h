#pragma once

#include <sqlite3.h>

#include <span>
#include <vector>

#include "host/drivers/cells.h"
#include "host/drivers/sqlite_dialect.h"
#include "platform/data/connection.h"

namespace folha::host {

/// Binds all the parameters of a statement. Texts and blobs must stay alive while it runs.
void BindValues(sqlite3_stmt* statement, std::span<const Value> values);

/// The columns of a statement's result; one that is computed has no type.
std::vector<TableColumn> DeclaredColumns(sqlite3_stmt* statement);

/// Appends the row on which the statement stands, each cell as the type that its column declares.
void AppendRow(sqlite3_stmt* statement, TextPool& texts, QueryResult& result);

/// Gives each column the one type that holds all its cells, as COALESCE(amount, 0) or a union needs.
void SettleColumnTypes(QueryResult& result);

}  // namespace folha::host
