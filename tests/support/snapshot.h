#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/connection.h"

namespace folha::test {

/// Every row of every table, as they stood when it was taken.
class Snapshot {
 public:
  explicit Snapshot(Connection& database);

  /// The tables that have been created, dropped or changed since.
  std::vector<std::string> ChangedTables() const;

 private:
  Connection& database_;
  std::map<std::string, std::vector<std::string>> rowsByTable_;
};

}  // namespace folha::test
