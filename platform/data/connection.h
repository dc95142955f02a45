#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/value.h"

// What a database driver provides. Every failure is an EDatabaseError.

namespace folha {

/// The connection types that `PegarTipoCon` reports.
enum class DatabaseType { Sqlite = 2, PostgreSql = 3 };

struct Column {
  std::string name;
  ValueType type = ValueType::Null;  ///< Null when the database cannot tell.
};

struct QueryResult {
  std::vector<Column> columns;
  Values cells;  ///< Row after row.
};

/// A prepared statement. It may be run any number of times, and must not outlive its connection.
class Statement {
 public:
  virtual ~Statement() = default;

  /// Runs it with `values` bound to $1, $2, ... and returns all its rows.
  virtual QueryResult Query(std::span<const Value> values) = 0;
  /// Runs it for its effect, and returns the number of rows changed.
  virtual std::int64_t Execute(std::span<const Value> values) = 0;
};

/// One open database. The same SQL gives the same typed rows on every driver, and a statement that
/// fails inside a transaction leaves that transaction usable.
class Connection {
 public:
  virtual ~Connection() = default;

  virtual DatabaseType Type() const = 0;
  /// Prepares one statement whose values are written $1, $2, ...
  virtual std::unique_ptr<Statement> Prepare(std::string_view sql) = 0;
  /// Runs statements that take no values: a schema, or BEGIN, COMMIT, ROLLBACK and savepoints.
  virtual void ExecuteScript(std::string_view sql) = 0;
  virtual std::vector<std::string> TableNames() = 0;
};

}  // namespace folha
