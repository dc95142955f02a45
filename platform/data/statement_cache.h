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

/// A prepared statement whose parameters are written `:name`, bound by the caller, and `?`, each bound to
/// the next of the values that came with the text (see `SqlFragment`). A name may not start with a digit.
class NamedStatement {
 public:
  NamedStatement(Connection& connection, std::string_view sql);

  /// The named parameters' values in order of first appearance; throws when one is missing.
  Values Arrange(const TParams& params) const;
  /// Runs it with the caller's `values` for its names and `bindings` for its `?`.
  QueryResult Query(const Values& values, const Values& bindings = {});
  std::int64_t Execute(const Values& values, const Values& bindings = {});

 private:
  Values Bind(const Values& values, const Values& bindings) const;

  std::vector<std::string> names_;
  /// For each parameter of the prepared text, in order: true for a `?`, false for a name.
  std::vector<bool> anonymous_;
  std::size_t bindingCount_ = 0;
  std::unique_ptr<Statement> statement_;
};

/// Prepares each text once, and keeps the statements in use.
class StatementCache {
 public:
  explicit StatementCache(Connection& connection) : connection_(connection) {}

  /// The statement of the text. The reference holds until the next call.
  NamedStatement& Get(std::string_view sql);

 private:
  struct Entry {
    Entry(Connection& connection, std::string text)
        : text(std::move(text)), statement(connection, this->text) {}

    std::string text;
    NamedStatement statement;
  };

  Connection& connection_;
  std::list<Entry> entries_;  ///< The one used last first.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace folha
