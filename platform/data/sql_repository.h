#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace folha {

/// The application's statements, by case-blind name.
class SqlRepository {
 public:
  /// Reads every *.sql file of a folder. A statement runs from its line `-- name: Cotacao02` to the next
  /// such line; comment lines and a closing ";" are dropped. Throws when a name occurs twice.
  static SqlRepository Load(const std::filesystem::path& folder);

  /// Throws EDatabaseError when the name is taken.
  void Add(std::string_view name, std::string text);
  /// Throws EDatabaseError when there is no such statement.
  const std::string& Text(std::string_view name) const;

 private:
  NameMap<std::string> statements_;
};

}  // namespace folha
