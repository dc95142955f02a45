#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/params.h"

namespace folha {

/// A prepared statement whose parameters are written `:name`. Its text may also hold values written in
/// place (see `WrittenValue`), which `StatementCache` lifts out.
class NamedStatement {
 public:
  NamedStatement(Connection& connection, std::string_view sql);

  /// The parameters' values in order of first appearance; throws when one is missing.
  Values Arrange(const TParams& params) const;
  /// Runs it with the caller's `values` and the values that were `written` in its text.
  QueryResult Query(const Values& values, const Values& written = {});
  std::int64_t Execute(const Values& values, const Values& written = {});

 private:
  Values Bind(const Values& values, const Values& written) const;

  std::vector<std::string> names_;
  std::vector<std::size_t> writtenAt_;  ///< For each name, 0 for the caller's, else which written value.
  std::size_t callerCount_ = 0;
  std::unique_ptr<Statement> statement_;
};

/// Prepares each text once, and keeps the statements in use.
class StatementCache {
 public:
  explicit StatementCache(Connection& connection) : connection_(connection) {}

  struct Bound {
    NamedStatement& statement;
    Values written;  ///< The values that the text held in place.
  };

  /// The statement of the text, with its written values. The reference holds until the next call.
  Bound Get(std::string_view sql);

 private:
  struct Entry {
    Entry(Connection& connection, std::string text)
        : text(std::move(text)), statement(connection, this->text) {}

    std::string text;
    NamedStatement statement;
  };

  NamedStatement& Prepared(std::string_view text);

  Connection& connection_;
  std::list<Entry> entries_;  ///< The one used last first.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace folha
