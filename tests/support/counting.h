#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/connection.h"

namespace folha::test {

/// A connection that counts, for each text, how often the database is asked to prepare it and to run it.
class CountingConnection final : public Connection {
 public:
  explicit CountingConnection(Connection& database) : database_(database) {}

  DatabaseType Type() const override { return database_.Type(); }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override;
  void ExecuteScript(std::string_view sql) override { database_.ExecuteScript(sql); }
  std::vector<std::string> TableNames() override { return database_.TableNames(); }

  /// The statements run, of every text.
  int Runs() const;
  /// The statements run whose text holds `part`.
  int RunsOf(std::string_view part) const;
  /// Starts all counts again from zero.
  void Forget();

  std::map<std::string, int> prepared;
  std::map<std::string, int> runs;

 private:
  Connection& database_;
};

}  // namespace folha::test
