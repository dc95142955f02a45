#pragma once

#include <string>
#include <vector>

#include "platform/core/value.h"

namespace folha {

/// A statement with the values of its parameters.
struct SqlCommand {
  std::string sql;
  Values values;
};

/// Statements that are collected first and then run together on the shared connection.
class TAutoExecBlockCommand {
 public:
  void Add(SqlCommand command) { commands_.push_back(std::move(command)); }
  void Add(std::string sql, Values values = {}) { Add(SqlCommand{std::move(sql), std::move(values)}); }
  void Clear() { commands_.clear(); }
  /// Runs them in order, all or none, and leaves the block empty either way.
  void Execute();

 private:
  std::vector<SqlCommand> commands_;
};

/// Whether a block's statements may be names, which are converted to the repository's texts.
bool PodeOnSQLConverte();

/// Switches that conversion off for its lifetime: a block then runs its texts as they stand.
class SqlConversionOff {
 public:
  SqlConversionOff();
  ~SqlConversionOff();
  SqlConversionOff(const SqlConversionOff&) = delete;
  SqlConversionOff& operator=(const SqlConversionOff&) = delete;

 private:
  bool wasOn_;
};

}  // namespace folha
