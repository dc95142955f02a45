#pragma once

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <string>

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

  /// Makes a request. Inside a transaction it stands in a savepoint of its own, sent in the same round
  /// trip, because the server would refuse everything after a failure. Throws EDatabaseError.
  void Run(const Request& request, const Reader& reader);
  /// The same for a statement that takes no values and gives no rows.
  void Run(const std::string& sql);
  /// Runs a statement that starts or ends a transaction or a savepoint.
  void ControlTransaction(const std::string& sql);
  /// Runs statements whose failure would change nothing for the caller.
  void RunQuietly(const std::string& sql) noexcept;

 private:
  void Exchange(const Request& request, const Reader& reader, bool inSavepoint);

  std::unique_ptr<PGconn, void (*)(PGconn*)> connection_;
};

}  // namespace folha::host
