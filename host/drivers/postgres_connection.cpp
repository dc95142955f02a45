#include "host/drivers/postgres_connection.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "host/drivers/cells.h"
#include "host/drivers/postgres_dialect.h"
#include "host/drivers/postgres_rows.h"
#include "host/drivers/postgres_session.h"
#include "host/drivers/sql_text.h"
#include "platform/core/environment.h"
#include "platform/core/error.h"

namespace folha::host {
namespace {

constexpr std::string_view kTableNames = R"sql(
  SELECT UPPER(tablename) FROM pg_tables WHERE schemaname = current_schema() ORDER BY 1)sql";

constexpr std::string_view kHasCollation = "SELECT to_regcollation($1) IS NOT NULL";

class PostgresConnection final : public Connection {
 public:
  explicit PostgresConnection(const std::string& url) : session_(url) {
    collate_ = Prepare(kHasCollation)->Query(Values{kReadingCollation}).cells.at(0).AsBoolean();
  }

  DatabaseType Type() const override { return DatabaseType::PostgreSql; }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override;
  void ExecuteScript(std::string_view sql) override;

  std::vector<std::string> TableNames() override { return TextsOf(Prepare(kTableNames)->Query({}).cells); }

  PostgresSession& Session() { return session_; }
  TextPool& Texts() { return texts_; }
  std::string NewPlanName() { return "folha_" + std::to_string(++plans_); }

 private:
  PostgresSession session_;
  TextPool texts_;
  std::uint64_t plans_ = 0;
  bool collate_ = false;  ///< A database that is not in UTF-8 has no such collation.
};

/// The server fixes the types of the parameters when it prepares a statement, so that is put off until
/// the values are known, and done again for values of other types.
class PostgresStatement final : public Statement {
 public:
  PostgresStatement(PostgresConnection& connection, PostgresSql sql)
      : connection_(connection), sql_(std::move(sql)), lastTypes_(sql_.slots.size(), kInferredType) {}

  ~PostgresStatement() override {
    for (const auto& [types, plan] : plans_) connection_.Session().Deallocate(plan.name);
  }

  QueryResult Query(std::span<const Value> values) override {
    QueryResult result;
    Run(values, [&](const PGresult* rows) {
      if (result.columns.empty()) result.columns = ResultColumns(rows);
      AppendRows(rows, connection_.Texts(), result);
    });
    return result;
  }

  std::int64_t Execute(std::span<const Value> values) override {
    std::int64_t changed = 0;
    Run(values, [&](PGresult* result) { changed = std::atoll(PQcmdTuples(result)); });
    return changed;
  }

 private:
  struct Plan {
    std::string name;
    std::vector<Oid> types;  ///< As the server settled them.
  };

  Values SlotValues(std::span<const Value> values) const {
    Values sent;
    sent.reserve(sql_.slots.size());
    for (const Slot& slot : sql_.slots) {
      if (slot.source == Slot::Source::Value) {
        sent.push_back(BoundValue(values, slot.index));
      } else {
        sent.push_back(slot.source == Slot::Source::Today ? Value(Today()) : Value(Now()));
      }
    }
    return sent;
  }

  Plan PrepareWith(std::vector<Oid> types) {
    for (std::size_t i = 0; i < types.size(); ++i) {
      if (sql_.slots[i].onlyTested) types[i] = kTextType;
    }
    Plan plan{connection_.NewPlanName(), std::move(types)};
    const char* name = plan.name.c_str();
    const int count = static_cast<int>(plan.types.size());

    connection_.Session().Run({
        {[&](PGconn* to) { return PQsendPrepare(to, name, sql_.text.c_str(), count, plan.types.data()); },
         {}},
        {[&](PGconn* to) { return PQsendDescribePrepared(to, name); },
         [&](const PGresult* described) {
           for (int i = 0; i < count; ++i) plan.types[i] = PQparamtype(described, i);
         }},
    });
    return plan;
  }

  /// Values keep their own types where the statement allows. Where it does not, as with a number set
  /// against a text column, they take the types of their places.
  Plan PrepareFor(const std::vector<Oid>& types) {
    const std::vector<Oid> inferred(types.size(), kInferredType);
    try {
      return PrepareWith(types);
    } catch (const EDatabaseError&) {
      if (types == inferred) throw;
      return PrepareWith(inferred);
    }
  }

  const Plan& PlanFor(const Values& sent) {
    for (std::size_t i = 0; i < sent.size(); ++i) {
      if (!sent[i].IsNull()) lastTypes_[i] = ParameterType(sent[i]);
    }
    const auto found = plans_.find(lastTypes_);
    return (found != plans_.end() ? found : plans_.emplace(lastTypes_, PrepareFor(lastTypes_)).first)->second;
  }

  void Run(std::span<const Value> values, const PostgresSession::Reader& reader) {
    const Values sent = SlotValues(values);
    const Plan& plan = PlanFor(sent);

    std::vector<std::optional<std::string>> texts(sent.size());
    std::vector<const char*> pointers(sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      texts[i] = ParameterText(sent[i], plan.types[i]);
      if (texts[i]) pointers[i] = texts[i]->c_str();
    }
    const auto request = [&](PGconn* to) {
      return PQsendQueryPrepared(to, plan.name.c_str(), static_cast<int>(pointers.size()), pointers.data(),
                                 nullptr, nullptr, 0);
    };
    connection_.Session().Run(
        request, reader,
        sql_.planDependsOnValues ? PostgresSession::Planning::ForValues : PostgresSession::Planning::Once);
  }

  PostgresConnection& connection_;
  PostgresSql sql_;
  std::vector<Oid> lastTypes_;  ///< A null fits any type, and so keeps that of the last value in its place.
  std::map<std::vector<Oid>, Plan> plans_;
};

std::unique_ptr<Statement> PostgresConnection::Prepare(std::string_view sql) {
  return std::make_unique<PostgresStatement>(*this, ToPostgresDialect(sql, collate_));
}

void PostgresConnection::ExecuteScript(std::string_view sql) {
  for (const std::string_view statement : SplitScript(sql)) {
    PostgresSql rewritten = ToPostgresDialect(statement, collate_);
    if (!rewritten.slots.empty()) {
      PostgresStatement(*this, std::move(rewritten)).Execute({});
    } else if (rewritten.controlsTransaction) {
      session_.ControlTransaction(rewritten.text);
    } else {
      session_.Run(rewritten.text);
    }
  }
}

}  // namespace

std::unique_ptr<Connection> OpenPostgres(const std::string& url) {
  return std::make_unique<PostgresConnection>(url);
}

}  // namespace folha::host
