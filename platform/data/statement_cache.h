#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/params.h"

namespace folha {

/// A prepared statement whose parameters are written `:name`.
class NamedStatement {
 public:
  NamedStatement(Connection& connection, std::string_view sql);

  /// The parameters' values in order of first appearance; throws when one is missing.
  Values Arrange(const TParams& params) const;
  QueryResult Query(const Values& values);
  std::int64_t Execute(const Values& values);

 private:
  void CheckCount(const Values& values) const;

  std::vector<std::string> names_;
  std::unique_ptr<Statement> statement_;
};

/// Prepares each text once.
class StatementCache {
 public:
  explicit StatementCache(Connection& connection) : connection_(connection) {}

  /// The reference holds until the next call.
  NamedStatement& Get(std::string_view sql);

 private:
  Connection& connection_;
  std::map<std::string, NamedStatement, std::less<>> statements_;
};

}  // namespace folha
