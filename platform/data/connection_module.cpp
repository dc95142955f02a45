#include "platform/data/connection_module.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/core/error.h"

namespace folha {
namespace {

TnDMConexao* currentModule = nullptr;

std::string SavepointAt(std::size_t depth) { return "SAVEPOINT level_" + std::to_string(depth); }

/// Tells apart every two statements that could give other rows.
std::string KeyOf(std::string_view sql, const Values& values) {
  std::string key(sql);
  for (const Value& value : values) {
    key += '\x1f';
    key += static_cast<char>(value.Type());
    key += value.Type() == ValueType::Real ? std::to_string(std::bit_cast<std::uint64_t>(value.AsFloat()))
                                           : value.AsString();
  }
  return key;
}

}  // namespace

TnDMConexao::TnDMConexao(Connection& connection, const SqlRepository& repository)
    : connection_(connection),
      repository_(repository),
      statements_(std::make_unique<StatementCache>(connection)),
      previous_(std::exchange(currentModule, this)) {}

TnDMConexao::~TnDMConexao() {
  RollBackAll();
  currentModule = previous_;
}

QueryResult TnDMConexao::Query(std::string_view sql, const Values& values) {
  return Run(sql, Prepared(sql), values);
}

QueryResult TnDMConexao::Query(std::string_view sql, const TParams& params) {
  const StatementCache::Bound bound = Prepared(sql);
  return Run(sql, bound, bound.statement.Arrange(params));
}

QueryResult TnDMConexao::Run(std::string_view sql, const StatementCache::Bound& bound, const Values& values) {
  if (!kept_) return bound.statement.Query(values, bound.written);

  if (kept_->changes_ != changes_) {
    kept_->Clear();
    kept_->changes_ = changes_;
  }
  std::string key = KeyOf(sql, values);
  if (const QueryResult* found = kept_->Find(key)) return *found;
  QueryResult rows = bound.statement.Query(values, bound.written);
  kept_->Keep(std::move(key), rows);
  return rows;
}

std::int64_t TnDMConexao::Execute(std::string_view sql, const Values& values) {
  written_ = true;
  ++changes_;
  const auto [statement, written] = Prepared(sql);
  return statement.Execute(values, written);
}

std::int64_t TnDMConexao::Execute(std::string_view sql, const TParams& params) {
  const StatementCache::Bound bound = Prepared(sql);
  return Execute(sql, bound.statement.Arrange(params));
}

StatementCache::Bound TnDMConexao::Prepared(std::string_view sql) {
  CheckUsable();
  const bool isName = sql.find_first_of(" \t\r\n") == std::string_view::npos;
  return statements_->Get(isName ? repository_.Text(sql) : sql);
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
  connection_.ExecuteScript(depth == 0 ? "COMMIT" : "RELEASE " + SavepointAt(depth));
  levels_.erase(level, levels_.end());
}

void TnDMConexao::RollBackThrough(LevelId id) noexcept {
  const auto level = std::ranges::find(levels_, id, &Level::id);
  if (level == levels_.end()) return;
  ++changes_;
  const std::size_t depth = level - levels_.begin();
  levels_.erase(level, levels_.end());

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

const QueryResult* KeptRows::Find(const std::string& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->second;
}

void KeptRows::Keep(std::string key, QueryResult rows) {
  if (capacity_ == 0) return;
  if (entries_.size() == capacity_) {
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  entries_.emplace_front(std::move(key), std::move(rows));
  index_.emplace(entries_.front().first, entries_.begin());
}

void KeptRows::Clear() {
  index_.clear();
  entries_.clear();
}

KeepingRows::KeepingRows(KeptRows& rows)
    : connection_(SharedConnection()), previous_(std::exchange(connection_.kept_, &rows)) {}

KeepingRows::~KeepingRows() { connection_.kept_ = previous_; }

TnDMConexao* nDMConexao() { return currentModule; }

TnDMConexao& SharedConnection() {
  if (!currentModule) throw EDatabaseError("Não há conexão com o banco de dados.");
  return *currentModule;
}

}  // namespace folha
