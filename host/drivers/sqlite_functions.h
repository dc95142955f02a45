#pragma once

#include <sqlite3.h>

namespace folha::host {

/// Gives a connection the functions and the collation that ToSqliteDialect calls, and an UPPER and a
/// LOWER that know accents. False when SQLite refuses one.
bool InstallFunctions(sqlite3* database);

}  // namespace folha::host
