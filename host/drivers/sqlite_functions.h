#pragma once

#include <sqlite3.h>

namespace folha::host {

/// Gives a connection the functions and the collation that ToSqliteDialect calls, the pt-BR order of
/// PostgreSQL's "pt-BR-x-icu", and an UPPER and a LOWER that change the case of every script. False when
/// SQLite refuses one.
bool InstallFunctions(sqlite3* database);

}  // namespace folha::host
