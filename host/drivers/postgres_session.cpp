#include "host/drivers/postgres_session.h"

#include <exception>
#include <utility>

#include "host/drivers/cells.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/value.h"

namespace folha::host {
namespace {

using Result = std::unique_ptr<PGresult, decltype([](PGresult* result) { PQclear(result); })>;

// Compiling a plan takes longer than any query of a report. A report runs its statements once for each
// employee with other keys, and planning them anew each time would cost more than running them.
// The main rows of a run, such as every event of its terminations, are sorted at once: in the 4 MB that a
// server gives a sort unless told otherwise, those of ten thousand employees go to disk. More is kept.
constexpr const char* kSetUp = R"sql(
  SET DateStyle = 'ISO, DMY';
  SET standard_conforming_strings = on;
  SET client_min_messages = error;
  SET lock_timeout = '5s';
  SET jit = off;
  SELECT set_config('work_mem', '16MB', false)
   WHERE pg_size_bytes(current_setting('work_mem')) < pg_size_bytes('16MB');
  SET plan_cache_mode = force_generic_plan)sql";

const char* SettingOf(PostgresSession::Planning planning) {
  return planning == PostgresSession::Planning::Once ? "SET plan_cache_mode = force_generic_plan"
                                                     : "SET plan_cache_mode = auto";
}

PGconn* Connect(const std::string& url) {
  // libpq's complaint about a malformed address would quote it, password and all.
  PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
  if (!options) throw EDatabaseError("o endereço não é válido");
  PQconninfoFree(options);

  // The address overrides what stands before it.
  const char* const keys[] = {"connect_timeout", "fallback_application_name", "dbname", "client_encoding",
                              nullptr};
  const char* const values[] = {"10", "folha", url.c_str(), "UTF8", nullptr};
  return PQconnectdbParams(keys, values, 1);
}

int Send(PGconn* connection, const char* sql) {
  return PQsendQueryParams(connection, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

void CheckResult(const PGresult* result) {
  if (PQresultStatus(result) != PGRES_FATAL_ERROR) return;

  const char* reason = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
  const std::string text = std::string(reason ? reason : PQresultErrorMessage(result)) +
                           (detail ? std::string(". ") + detail : "");
  // Class 23 is a refusal by one of the table's constraints.
  const auto field = [&](int code) {
    const char* value = PQresultErrorField(result, code);
    return std::string(value ? value : "");
  };
  using enum EConstraintError::Kind;
  const std::string state = field(PG_DIAG_SQLSTATE);
  if (state == "23505")
    ThrowConstraintError(text, Key, field(PG_DIAG_TABLE_NAME), field(PG_DIAG_CONSTRAINT_NAME));
  if (state == "23503") ThrowConstraintError(text, Reference, field(PG_DIAG_TABLE_NAME), {});
  if (state == "23502")
    ThrowConstraintError(text, Required, field(PG_DIAG_TABLE_NAME), field(PG_DIAG_COLUMN_NAME));
  if (state == "23514")
    ThrowConstraintError(text, Rule, field(PG_DIAG_TABLE_NAME), field(PG_DIAG_CONSTRAINT_NAME));
  ThrowDatabaseError(text);
}

/// Reads all the results of one request, whatever goes wrong; the first failure is kept for later.
void Drain(PGconn* connection, const PostgresSession::Reader& reader, std::exception_ptr& failure) {
  while (const Result result{PQgetResult(connection)}) {
    if (failure) continue;
    try {
      CheckResult(result.get());
      if (reader) reader(result.get());
    } catch (...) {
      failure = std::current_exception();
    }
  }
}

}  // namespace

PostgresSession::PostgresSession(const std::string& url) : connection_(Connect(url), PQfinish) {
  PGconn* connection = connection_.get();
  if (PQstatus(connection) != CONNECTION_OK ||
      PQresultStatus(Result(PQexec(connection, kSetUp)).get()) != PGRES_COMMAND_OK) {
    const std::string reason = PQerrorMessage(connection);
    throw EDatabaseError(Trim(reason.substr(0, reason.find('\n'))));
  }
  // In another encoding the server neither checks the text it stores nor orders names as the documents do.
  const char* encoding = PQparameterStatus(connection, "server_encoding");
  if (encoding == nullptr || std::string_view(encoding) != "UTF8") {
    throw EDatabaseError(
        Format("está na codificação %s, e um banco de dados da folha deve estar em UTF-8 "
               "(createdb --encoding=UTF8 --template=template0)",
               {encoding ? encoding : "desconhecida"}));
  }
}

void PostgresSession::Run(const Request& request, const Reader& reader) { Run({{request, reader}}); }

void PostgresSession::Run(const Request& request, const Reader& reader, Planning planning) {
  Exchange({{request, reader}}, InTransaction(), true, planning);
}

void PostgresSession::Run(const std::vector<Step>& steps) { Exchange(steps, InTransaction(), true); }

// Some statements of a script, such as CREATE DATABASE, must stand alone in their request.
void PostgresSession::Run(const std::string& sql) {
  Exchange({{[&](PGconn* to) { return Send(to, sql.c_str()); }, {}}}, InTransaction(), false);
}

void PostgresSession::ControlTransaction(const std::string& sql) {
  planning_.reset();
  Exchange({{[&](PGconn* to) { return Send(to, sql.c_str()); }, {}}}, false, false);
}

bool PostgresSession::InTransaction() const {
  return PQtransactionStatus(connection_.get()) == PQTRANS_INTRANS;
}

void PostgresSession::RunQuietly(const std::string& sql) noexcept {
  planning_.reset();
  PQclear(PQexec(connection_.get(), sql.c_str()));
}

// The setting goes before the savepoint, whose rollback would undo it.
void PostgresSession::Exchange(const std::vector<Step>& steps, bool inSavepoint, bool deallocate,
                               std::optional<Planning> planning) {
  PGconn* connection = connection_.get();
  std::vector<std::string> deallocations;
  if (deallocate) {
    for (const std::string& name : std::exchange(unused_, {})) deallocations.push_back("DEALLOCATE " + name);
  }
  const bool replan = planning && planning != planning_;
  if (replan) planning_.reset();

  bool sent = PQenterPipelineMode(connection) && (!replan || Send(connection, SettingOf(*planning))) &&
              (!inSavepoint || Send(connection, "SAVEPOINT folha_statement"));
  for (const std::string& sql : deallocations) sent = sent && Send(connection, sql.c_str());
  for (const Step& step : steps) sent = sent && step.request(connection);
  sent = sent && (!inSavepoint || Send(connection, "RELEASE folha_statement")) && PQpipelineSync(connection);
  if (!sent) ThrowDatabaseError(PQerrorMessage(connection));

  std::exception_ptr failure;
  if (replan) Drain(connection, {}, failure);
  if (inSavepoint) Drain(connection, {}, failure);
  for (std::size_t i = 0; i < deallocations.size(); ++i) Drain(connection, {}, failure);
  for (const Step& step : steps) {
    PQsetSingleRowMode(connection);
    Drain(connection, step.reader, failure);
  }
  if (inSavepoint) Drain(connection, {}, failure);
  PQclear(PQgetResult(connection));
  PQexitPipelineMode(connection);

  if (!failure) {
    if (replan) planning_ = planning;
    return;
  }
  if (inSavepoint && PQtransactionStatus(connection) == PQTRANS_INERROR) {
    RunQuietly("ROLLBACK TO folha_statement; RELEASE folha_statement");
  }
  std::rethrow_exception(failure);
}

}  // namespace folha::host
