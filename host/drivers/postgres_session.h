#pragma once

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace folha::host {

/// The conversation with a PostgreSQL server.
class PostgresSession {
 public:
  /// Queues one request through a PQsend function, and returns what that returned.
  using Request = std::function<int(PGconn*)>;
  /// Takes the answer: a query's rows one by one, and then its end.
  using Reader = std::function<void(PGresult*)>;

  /// Throws EDatabaseError with the bare reason.
  explicit PostgresSession(const std::string& url);

  /// One command of a request, and what takes its answer.
  struct Step {
    Request request;
    Reader reader;
  };

  /// How the server plans a prepared statement when it runs it.
  enum class Planning {
    Once,       ///< One plan for every value, made at the first run and kept.
    ForValues,  ///< Plans for the values of each run, until the server finds that one plan serves them all.
  };

  /// Makes a request. Inside a transaction it stands in a savepoint of its own, sent in the same round
  /// trip, because the server would refuse everything after a failure. Throws EDatabaseError.
  void Run(const Request& request, const Reader& reader);
  /// The same for running a prepared statement, planned as `planning` says.
  void Run(const Request& request, const Reader& reader, Planning planning);
  /// Makes the steps one request, in one round trip; a failure of one skips the rest.
  void Run(const std::vector<Step>& steps);
  /// The same for a statement that takes no values and gives no rows.
  void Run(const std::string& sql);
  /// Runs a statement that starts or ends a transaction or a savepoint.
  void ControlTransaction(const std::string& sql);
  /// Runs statements whose failure would change nothing for the caller.
  void RunQuietly(const std::string& sql) noexcept;
  /// Forgets a prepared statement with the next request, saving it a round trip of its own.
  void Deallocate(std::string name) { unused_.push_back(std::move(name)); }

 private:
  bool InTransaction() const;
  /// With `deallocate`, the statements to forget go first; with `planning`, the setting that it needs.
  void Exchange(const std::vector<Step>& steps, bool inSavepoint, bool deallocate,
                std::optional<Planning> planning = std::nullopt);

  std::unique_ptr<PGconn, void (*)(PGconn*)> connection_;
  std::vector<std::string> unused_;  ///< Prepared statements to deallocate.
  /// The server's setting, as last set; unknown after a rollback or a failure, which may have undone it.
  std::optional<Planning> planning_ = Planning::Once;
};

}  // namespace folha::host
