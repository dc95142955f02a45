/*
 * Runs SQL, given as text or as the name of a statement, on one open database, nests transactions
 * in it and can answer a repeated query from rows it has kept. A query first gets its prepared
 * statement and then goes through Run, which reads the database directly or, while a KeepingRows
 * is alive, looks in its KeptRows. Both share a count of changes: writes and rollbacks raise it,
 * and Run drops the kept rows once their count differs. Transaction levels form a stack whose
 * outermost entry is the database's transaction and whose others are savepoints.
 */
#include "platform/data/connection_module.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {
namespace {

TnDMConexao* currentModule = nullptr;

std::string SavepointAt(std::size_t depth) { return "SAVEPOINT level_" + std::to_string(depth); }

// The type goes in beside the content, so values of two types with the same text give different
// keys. A real goes in by its bits, which tells apart even the closest two.
void AppendKey(std::string& key, const Values& values) {
  for (const Value& value : values) {
    key += '\x1f';
    key += static_cast<char>(value.Type());
    key += value.Type() == ValueType::Real ? std::to_string(std::bit_cast<std::uint64_t>(value.AsFloat()))
                                           : value.AsString();
  }
}

/// Tells apart every two statements that could give other rows: the caller's values, then the text's own.
std::string KeyOf(const SqlFragment& sql, const Values& values) {
  std::string key = sql.Text();
  AppendKey(key, values);
  key += '\x1e';
  AppendKey(key, sql.Bindings());
  return key;
}

/// The place of each column of `narrowing` among those of `rows`.
std::vector<std::size_t> ColumnsOf(const QueryResult& rows, const Filter& narrowing) {
  std::vector<std::size_t> columns;
  for (const FilterTerm& term : narrowing) {
    const auto column = std::ranges::find_if(
        rows.columns, [&](const Column& each) { return SameText(each.name, term.column); });
    if (column == rows.columns.end()) throw EDatabaseError("Campo '" + term.column + "' não encontrado.");
    columns.push_back(column - rows.columns.begin());
  }
  return columns;
}

/// As a data set's filter has it: null equals null alone, and is neither less nor greater.
bool Holds(const Value& cell, const FilterTerm& term) {
  if (term.relation == Relation::Equal) return cell == term.value;
  if (cell.IsNull() || term.value.IsNull()) return false;
  const int order = Compare(cell, term.value);
  return term.relation == Relation::Less ? order < 0 : order > 0;
}

/// Copies the row whose first cell is at `start`.
void AppendRow(QueryResult& to, const QueryResult& from, std::size_t start) {
  const auto first = from.cells.begin() + static_cast<std::ptrdiff_t>(start);
  to.cells.insert(to.cells.end(), first, first + static_cast<std::ptrdiff_t>(from.columns.size()));
}

/// The first cell of each row.
std::vector<std::size_t> RowStarts(const QueryResult& rows) {
  std::vector<std::size_t> starts;
  const std::size_t width = rows.columns.size();
  // With 3 columns and 6 cells the starts are 0 and 3. A result without columns has width 0, a
  // step by which the loop could never advance.
  for (std::size_t start = 0; width > 0 && start < rows.cells.size(); start += width) starts.push_back(start);
  return starts;
}

/// The rows that hold every term of `narrowing`, in their order.
QueryResult Narrowed(const QueryResult& rows, const Filter& narrowing) {
  const std::vector<std::size_t> columns = ColumnsOf(rows, narrowing);
  QueryResult narrowed{.columns = rows.columns, .cells = {}};
  for (const std::size_t start : RowStarts(rows)) {
    bool wanted = true;
    for (std::size_t term = 0; wanted && term < columns.size(); ++term) {
      wanted = Holds(rows.cells[start + columns[term]], narrowing[term]);
    }
    if (wanted) AppendRow(narrowed, rows, start);
  }
  return narrowed;
}

bool IsKey(const Filter& narrowing) {
  return std::ranges::all_of(narrowing,
                             [](const FilterTerm& term) { return term.relation == Relation::Equal; });
}

}  // namespace

// The module takes the place of the current one and remembers that in `previous_`, so nested
// modules must end in the reverse order of their creation.
TnDMConexao::TnDMConexao(Connection& connection, const SqlRepository& repository)
    : connection_(connection),
      repository_(repository),
      statements_(std::make_unique<StatementCache>(connection)),
      previous_(std::exchange(currentModule, this)) {}

TnDMConexao::~TnDMConexao() {
  RollBackAll();
  currentModule = previous_;
}

QueryResult TnDMConexao::Query(const SqlFragment& sql, const Values& values) {
  return Run(sql, Prepared(sql), values);
}

QueryResult TnDMConexao::Query(const SqlFragment& sql, const TParams& params) {
  NamedStatement& statement = Prepared(sql);
  return Run(sql, statement, statement.Arrange(params));
}

QueryResult TnDMConexao::Query(const SqlFragment& sql, const Values& values, const Filter& narrowing) {
  return Run(sql, Prepared(sql), values, narrowing);
}

QueryResult TnDMConexao::Query(const SqlFragment& sql, const TParams& params, const Filter& narrowing) {
  NamedStatement& statement = Prepared(sql);
  return Run(sql, statement, statement.Arrange(params), narrowing);
}

QueryResult TnDMConexao::Run(const SqlFragment& sql, NamedStatement& statement, const Values& values,
                             const Filter& narrowing) {
  if (!kept_) {
    QueryResult rows = statement.Query(values, sql.Bindings());
    if (narrowing.empty()) return rows;
    return Narrowed(rows, narrowing);
  }

  // A write only raises the count; the rows are dropped here, at the next read. Rows kept at count
  // 4 are cleared once an Execute has made it 5.
  if (kept_->changes_ != changes_) {
    kept_->Clear();
    kept_->changes_ = changes_;
  }
  // The key leaves out `narrowing`, because the whole result is kept: narrowing first to 7 and
  // then to 8 reads the database once.
  std::string key = KeyOf(sql, values);
  KeptRows::KeptStatement* kept = kept_->Find(key);
  if (!kept) kept = &kept_->Keep(std::move(key), statement.Query(values, sql.Bindings()));
  if (narrowing.empty()) return kept->rows;
  return IsKey(narrowing) ? kept->RowsOf(narrowing) : Narrowed(kept->rows, narrowing);
}

std::int64_t TnDMConexao::Execute(const SqlFragment& sql, const Values& values) {
  // Both marks are set before the statement runs, so one that throws still counts as a write, for
  // the kept rows and for RollBackRO.
  written_ = true;
  ++changes_;
  return Prepared(sql).Execute(values, sql.Bindings());
}

std::int64_t TnDMConexao::Execute(const SqlFragment& sql, const TParams& params) {
  return Execute(sql, Prepared(sql).Arrange(params));
}

NamedStatement& TnDMConexao::Prepared(const SqlFragment& sql) {
  CheckUsable();
  const std::string& text = sql.Text();
  // Text without a space, tab or line break is taken as a name in the repository; "SELECT 1" has a
  // space and is used as it stands.
  const bool isName = text.find_first_of(" \t\r\n") == std::string::npos;
  return statements_->Get(isName ? repository_.Text(text) : text);
}

void TnDMConexao::StartTransaction() { StartLevel(false); }

void TnDMConexao::Commit() {
  if (levels_.empty()) throw EDatabaseError("Não há transação aberta para confirmar.");
  CommitThrough(levels_.back().id);
}

void TnDMConexao::RollBack() {
  // A stray rollback must not end a simulation, or what follows it would be written for good.
  if (!levels_.empty() && !levels_.back().simulation) RollBackThrough(levels_.back().id);
}

void TnDMConexao::CommitAll() {
  // Searching backwards finds the innermost simulation, and base() gives the level just after it.
  // For levels A, S, B, C with S a simulation that is B, so B and C are committed. Without a
  // simulation it is the first level; with one innermost it is the end, and nothing happens.
  const auto outermost = std::find_if(levels_.rbegin(), levels_.rend(), IsSimulation).base();
  if (outermost != levels_.end()) CommitThrough(outermost->id);
}

void TnDMConexao::RollBackAll() noexcept {
  if (!levels_.empty()) RollBackThrough(levels_.front().id);
}

void TnDMConexao::RollBackRO() {
  if (controlled_ && !written_ && std::ranges::none_of(levels_, IsSimulation)) RollBackAll();
}

TnDMConexao::LevelId TnDMConexao::StartLevel(bool simulation) {
  CheckUsable();
  // The script runs before the level is recorded, so a BEGIN or SAVEPOINT that throws leaves no
  // level behind. The savepoint's number is the index the level is about to get: the second level
  // has index 1 and is level_1, the name rebuilt from its position when it ends.
  connection_.ExecuteScript(levels_.empty() ? "BEGIN" : SavepointAt(levels_.size()));
  if (levels_.empty()) written_ = false;
  levels_.push_back({++lastLevel_, simulation});
  return lastLevel_;
}

void TnDMConexao::CommitThrough(LevelId id) {
  const auto level = std::ranges::find(levels_, id, &Level::id);
  if (level == levels_.end()) return;
  CheckUsable();
  if (std::any_of(level, levels_.end(), IsSimulation)) {
    throw EDatabaseError("A transação de uma simulação não pode ser confirmada.");
  }
  const std::size_t depth = level - levels_.begin();
  // Ending a level also ends those inside it, in the database as in `levels_`. If the script
  // throws, `levels_` is unchanged and the level can still be rolled back.
  connection_.ExecuteScript(depth == 0 ? "COMMIT" : "RELEASE " + SavepointAt(depth));
  levels_.erase(level, levels_.end());
}

void TnDMConexao::RollBackThrough(LevelId id) noexcept {
  const auto level = std::ranges::find(levels_, id, &Level::id);
  if (level == levels_.end()) return;
  ++changes_;
  const std::size_t depth = level - levels_.begin();
  levels_.erase(level, levels_.end());

  // ROLLBACK TO undoes the work but leaves the savepoint in place, so it is released as well. A
  // failure there only raises the flag, while a rollback of the outermost level sets it anew:
  // success clears it even after an inner failure, since the whole transaction is gone.
  if (depth > 0) {
    const std::string savepoint = SavepointAt(depth);
    if (!TryScript("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint)) rollBackFailed_ = true;
  } else {
    // After some failures the database has rolled back by itself, and refuses to do so again.
    rollBackFailed_ = !TryScript("ROLLBACK") && !TryScript("ROLLBACK") && !TryScript("BEGIN; ROLLBACK");
  }
}

bool TnDMConexao::TryScript(const std::string& sql) noexcept {
  try {
    connection_.ExecuteScript(sql);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Work that could not be undone must never be committed with what surrounds it.
void TnDMConexao::CheckUsable() const {
  if (rollBackFailed_) throw EDatabaseError("A transação não pôde ser desfeita e foi abandonada.");
}

bool KeptRows::ValuesBefore::operator()(const Values& a, const Values& b) const {
  return std::ranges::lexicographical_compare(
      a, b, [](const Value& x, const Value& y) { return Compare(x, y) < 0; });
}

// Prints narrowed one after another to the keys of one statement find their rows without looking at all.
QueryResult KeptRows::KeptStatement::RowsOf(const Filter& key) {
  const std::vector<std::size_t> columns = ColumnsOf(rows, key);
  // The index is built on the first narrowing to these columns and reused by later ones; the same
  // columns in another order get their own. For two-column rows with keys 7, 8, 7 it maps 7 to the
  // starts 0 and 4, and 8 to 2.
  auto [byKey, fresh] = byColumns.try_emplace(columns);
  if (fresh) {
    for (const std::size_t start : RowStarts(rows)) {
      Values rowKey;
      for (const std::size_t column : columns) rowKey.push_back(rows.cells[start + column]);
      byKey->second[std::move(rowKey)].push_back(start);
    }
  }

  Values wanted;
  for (const FilterTerm& term : key) wanted.push_back(term.value);
  QueryResult narrowed{.columns = rows.columns, .cells = {}};
  if (const auto found = byKey->second.find(wanted); found != byKey->second.end()) {
    for (const std::size_t start : found->second) AppendRow(narrowed, rows, start);
  }
  return narrowed;
}

KeptRows::KeptStatement* KeptRows::Find(const std::string& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->second;
}

KeptRows::KeptStatement& KeptRows::Keep(std::string key, QueryResult rows) {
  if (entries_.size() >= capacity_) {
    // The index holds views of the strings in `entries_`, so its entry goes before the string
    // does, and a new view is taken only once the string is in the list.
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  entries_.emplace_front(std::move(key), KeptStatement{.rows = std::move(rows), .byColumns = {}});
  index_.emplace(entries_.front().first, entries_.begin());
  return entries_.front().second;
}

void KeptRows::Clear() {
  index_.clear();
  entries_.clear();
}

KeepingRows::KeepingRows(KeptRows& rows)
    : connection_(SharedConnection()), previous_(std::exchange(connection_.kept_, &rows)) {}

// Putting back the previous rows lets these scopes nest, provided the inner one ends first.
KeepingRows::~KeepingRows() { connection_.kept_ = previous_; }

TnDMConexao* nDMConexao() { return currentModule; }

TnDMConexao& SharedConnection() {
  if (!currentModule) throw EDatabaseError("Não há conexão com o banco de dados.");
  return *currentModule;
}

}  // namespace folha
