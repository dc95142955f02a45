#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/filter.h"
#include "platform/data/params.h"
#include "platform/data/sql_fragment.h"
#include "platform/data/sql_repository.h"
#include "platform/data/statement_cache.h"

namespace folha {

/// The rows of the queries that ran while it was kept (see `KeepingRows`), for a print that is repeated
/// unchanged: the same text with the same values gives the rows of the first time, and a query narrowed
/// to some of its rows takes them from those. Anything written or undone through the connection makes it
/// forget them.
class KeptRows {
 public:
  /// Keeps the rows of every statement read.
  KeptRows() = default;
  /// Keeps the rows of the `capacity` statements read last, for prints that repeat only some of their
  /// statements: the others would only pile up.
  explicit KeptRows(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

 private:
  friend class TnDMConexao;

  struct ValuesBefore {
    bool operator()(const Values& a, const Values& b) const;
  };
  /// Where the rows of each key of some columns start, in their order.
  using RowsByKey = std::map<Values, std::vector<std::size_t>, ValuesBefore>;
  struct KeptStatement {
    /// The rows whose columns hold the values of `key`, all of whose terms are equalities.
    QueryResult RowsOf(const Filter& key);

    QueryResult rows;
    /// By the columns that narrowed it, for the next narrowing to the same columns.
    std::map<std::vector<std::size_t>, RowsByKey> byColumns;
  };
  using Entry = std::pair<std::string, KeptStatement>;

  /// The statement kept under `key`, now the last read; nullptr when there is none.
  KeptStatement* Find(const std::string& key);
  /// Keeps `rows` under `key` as the last read.
  KeptStatement& Keep(std::string key, QueryResult rows);
  void Clear();

  std::list<Entry> entries_;  ///< The one read last first.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
  std::size_t capacity_ = std::numeric_limits<std::size_t>::max();
  std::uint64_t changes_ = 0;  ///< The connection's count of changes when they were read.
};

/// The shared connection, with its prepared statements and its one transaction.
///
/// The transaction nests: a start inside it opens a level, whose commit stays inside the outer one and
/// whose rollback undoes only its own work. Outside a transaction every statement commits by itself.
/// Prefer the guards of transaction.h to starting and ending levels by hand.
class TnDMConexao {
 public:
  /// It is `nDMConexao()` for its lifetime. The connection and the repository must outlive it.
  TnDMConexao(Connection& connection, const SqlRepository& repository);
  /// Rolls back what is left open.
  ~TnDMConexao();
  TnDMConexao(const TnDMConexao&) = delete;
  TnDMConexao& operator=(const TnDMConexao&) = delete;

  DatabaseType Type() const { return connection_.Type(); }
  std::vector<std::string> TableNames() const { return connection_.TableNames(); }
  const SqlRepository& Repository() const { return repository_; }
  /// The user whose code is stamped on the rows that are written.
  int CodigoUsuario() const { return kOperatorCode; }

  /// Run a statement as sql.h describes; each text is prepared once.
  QueryResult Query(const SqlFragment& sql, const Values& values);
  QueryResult Query(const SqlFragment& sql, const TParams& params);
  /// The rows of the statement that hold `narrowing`, in its order. While rows are kept, the statement is
  /// read whole once and every narrowing takes its rows from that.
  QueryResult Query(const SqlFragment& sql, const Values& values, const Filter& narrowing);
  QueryResult Query(const SqlFragment& sql, const TParams& params, const Filter& narrowing);
  std::int64_t Execute(const SqlFragment& sql, const Values& values);
  std::int64_t Execute(const SqlFragment& sql, const TParams& params);

  bool InTransaction() const { return !levels_.empty(); }
  void StartTransaction();
  /// Commits the innermost level. Throws when none is open, or when it is a simulation's.
  void Commit();
  /// Rolls back the innermost level, if there is one and it is not a simulation's.
  void RollBack();
  /// Commits all pending work. Inside a simulation it commits only the levels opened within that.
  void CommitAll();
  /// Rolls back every level.
  void RollBackAll() noexcept;
  /// Ends a transaction that has only read. It does nothing inside a simulation or with the control off.
  void RollBackRO();

  /// With the control off the transaction is its caller's alone: the module never ends it as idle.
  void ControleConexao(bool on) { controlled_ = on; }
  bool IsControlled() const { return controlled_; }

 private:
  friend class Transaction;
  friend class KeepingRows;
  friend class SimulationTransaction;

  /// There is no login: everything is done in the name of the first user.
  static constexpr int kOperatorCode = 1;

  using LevelId = std::uint64_t;
  struct Level {
    LevelId id;
    bool simulation;
  };

  static bool IsSimulation(const Level& level) { return level.simulation; }

  NamedStatement& Prepared(const SqlFragment& sql);
  QueryResult Run(const SqlFragment& sql, NamedStatement& statement, const Values& values,
                  const Filter& narrowing = {});
  LevelId StartLevel(bool simulation);
  void CommitThrough(LevelId id);
  void RollBackThrough(LevelId id) noexcept;
  bool TryScript(const std::string& sql) noexcept;
  void CheckUsable() const;

  Connection& connection_;
  const SqlRepository& repository_;
  std::unique_ptr<StatementCache> statements_;
  std::vector<Level> levels_;
  LevelId lastLevel_ = 0;
  KeptRows* kept_ = nullptr;
  std::uint64_t changes_ = 0;  ///< Writes and rollbacks, which kept rows may no longer show.
  bool written_ = false;
  bool rollBackFailed_ = false;
  bool controlled_ = true;
  TnDMConexao* previous_;
};

/// While it lives, the shared connection's queries read from and into `rows`.
class KeepingRows {
 public:
  explicit KeepingRows(KeptRows& rows);
  ~KeepingRows();
  KeepingRows(const KeepingRows&) = delete;
  KeepingRows& operator=(const KeepingRows&) = delete;

 private:
  TnDMConexao& connection_;
  KeptRows* previous_;
};

/// The shared connection module; nullptr in a host that has none. It, its statements and its transactions
/// belong to the main thread: nothing in them is locked, so no other thread may query or write through it.
TnDMConexao* nDMConexao();
/// The same for those who cannot do without it: throws EDatabaseError when there is none.
TnDMConexao& SharedConnection();

}  // namespace folha
