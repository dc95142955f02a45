#include "host/drivers/sqlite_connection.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "host/drivers/cells.h"
#include "host/drivers/sql_text.h"
#include "host/drivers/sqlite_dialect.h"
#include "host/drivers/sqlite_functions.h"
#include "host/drivers/sqlite_rows.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

constexpr int kLockWaitMilliseconds = 2000;

// The two rules are set without reading the file; what follows tells whether it is a database at all.
constexpr const char* kSetUp = R"sql(
  PRAGMA foreign_keys = ON;
  PRAGMA case_sensitive_like = ON;
  PRAGMA cache_size = -16384;
  SELECT COUNT(*) FROM sqlite_master)sql";

constexpr std::string_view kTableNames = R"sql(
  SELECT UPPER(name) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY 1)sql";

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, Releaser<sqlite3_close_v2>>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_finalize>>;
/// A statement in progress; it lets go of the file when this ends.
using Running = std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_reset>>;

std::string ReasonOf(sqlite3* database) {
  switch (sqlite3_errcode(database)) {
    case SQLITE_BUSY: return "o arquivo está bloqueado por outro programa";
    case SQLITE_NOTADB: return "o arquivo não é um banco de dados SQLite";
    default: return sqlite3_errmsg(database);
  }
}

/// Throws for a failed statement, telling a refusal by one of the table's constraints from the rest. SQLite
/// names the table and the column as "T.C", or a check by its name, after the colon.
[[noreturn]] void ThrowStepError(sqlite3* database) {
  using enum EConstraintError::Kind;
  const std::string reason = ReasonOf(database);
  const std::size_t colon = reason.find(':');
  const std::string named = colon == std::string::npos ? "" : Trim(reason.substr(colon + 1));
  const std::string first = Split(named, ',').empty() ? "" : Split(named, ',').front();
  const std::size_t dot = first.find('.');
  const std::string table = dot == std::string::npos ? "" : Trim(first.substr(0, dot));
  const std::string column = dot == std::string::npos ? "" : Trim(first.substr(dot + 1));
  switch (sqlite3_extended_errcode(database)) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE: ThrowConstraintError(reason, Key, table, column);
    case SQLITE_CONSTRAINT_NOTNULL: ThrowConstraintError(reason, Required, table, column);
    case SQLITE_CONSTRAINT_FOREIGNKEY: ThrowConstraintError(reason, Reference, {}, {});
    case SQLITE_CONSTRAINT_CHECK: ThrowConstraintError(reason, Rule, {}, named);
    default: ThrowDatabaseError(reason);
  }
}

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(DatabaseHandle database) : database_(std::move(database)) {}

  DatabaseType Type() const override { return DatabaseType::Sqlite; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override;

  void ExecuteScript(std::string_view sql) override {
    for (const std::string_view statement : SplitScript(sql)) {
      if (transactionLost_ && SameText(statement, "ROLLBACK")) {
        transactionLost_ = false;
      } else {
        Prepare(statement)->Execute({});
      }
    }
  }

  std::vector<std::string> TableNames() override { return TextsOf(Prepare(kTableNames)->Query({}).cells); }

  /// Runs a statement up to its next row; false when it has ended.
  bool Step(sqlite3_stmt* statement) {
    if (transactionLost_) ThrowDatabaseError("a transação foi desfeita por uma falha anterior");

    const bool wasInTransaction = InTransaction();
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW || status == SQLITE_DONE) return status == SQLITE_ROW;

    transactionLost_ = wasInTransaction && !InTransaction();
    ThrowStepError(database_.get());
  }

  std::int64_t ChangedRows() const { return sqlite3_changes64(database_.get()); }
  TextPool& Texts() { return texts_; }

 private:
  bool InTransaction() const { return sqlite3_get_autocommit(database_.get()) == 0; }

  StatementHandle Compile(const std::string& sql) {
    sqlite3_stmt* compiled = nullptr;
    const char* rest = nullptr;
    const int status = sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &compiled, &rest);
    StatementHandle statement(compiled);
    if (status != SQLITE_OK) ThrowDatabaseError(ReasonOf(database_.get()));
    if (!statement || *rest != '\0') ThrowDatabaseError("esperava-se exatamente um comando SQL");
    return statement;
  }

  DatabaseHandle database_;
  TextPool texts_;
  // SQLite drops the whole transaction on a few failures, a full disk among them. Each later statement
  // would then commit by itself, a simulation's too, so none runs until the caller has rolled back.
  bool transactionLost_ = false;
};

class SqliteStatement final : public Statement {
 public:
  SqliteStatement(SqliteConnection& connection, StatementHandle statement)
      : connection_(connection), statement_(std::move(statement)) {}

  QueryResult Query(std::span<const Value> values) override {
    const Running run = Start(values);
    bool onRow = connection_.Step(run.get());

    QueryResult result{.columns = Columns()};
    for (; onRow; onRow = connection_.Step(run.get())) AppendRow(run.get(), connection_.Texts(), result);
    SettleColumnTypes(result);
    return result;
  }

  std::int64_t Execute(std::span<const Value> values) override {
    const Running run = Start(values);
    while (connection_.Step(run.get())) continue;
    return sqlite3_stmt_readonly(run.get()) ? 0 : connection_.ChangedRows();
  }

 private:
  Running Start(std::span<const Value> values) {
    BindValues(statement_.get(), values);
    return Running(statement_.get());
  }

  /// Read again only when a change of the schema has given a star other columns.
  const std::vector<Column>& Columns() {
    if (std::ssize(columns_) != sqlite3_column_count(statement_.get())) {
      columns_.clear();
      for (auto& [name, type] : DeclaredColumns(statement_.get())) {
        columns_.push_back({std::move(name), type.values});
      }
    }
    return columns_;
  }

  SqliteConnection& connection_;
  StatementHandle statement_;
  std::vector<Column> columns_;
};

std::unique_ptr<Statement> SqliteConnection::Prepare(std::string_view sql) {
  const auto columnsOf = [this](std::string_view table) {
    return DeclaredColumns(Compile("SELECT * FROM " + std::string(table)).get());
  };
  return std::make_unique<SqliteStatement>(*this, Compile(ToSqliteDialect(sql, columnsOf)));
}

}  // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& file, OpenMode mode) {
  std::error_code ignored;
  if (mode == OpenMode::Existing && !std::filesystem::is_regular_file(file, ignored)) {
    throw EDatabaseError("o arquivo não existe");
  }

  const int create = mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0;
  sqlite3* opened = nullptr;
  const int status =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | create, nullptr);
  DatabaseHandle database(opened);
  if (status != SQLITE_OK || sqlite3_busy_timeout(opened, kLockWaitMilliseconds) != SQLITE_OK ||
      !InstallFunctions(opened)) {
    throw EDatabaseError(ReasonOf(opened));
  }
  // A locked file is still the right one: it is the first statement that fails, if the lock lasts.
  const int setUp = sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr);
  if (setUp != SQLITE_OK && setUp != SQLITE_BUSY) throw EDatabaseError(ReasonOf(opened));
  return std::make_unique<SqliteConnection>(std::move(database));
}

}  // namespace folha::host
