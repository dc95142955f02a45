#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace folha::host {

/// The collation under which names sort as a Brazilian reads them.
inline constexpr std::string_view kReadingCollation = R"("pt-BR-x-icu")";

/// What is sent for one parameter of a rewritten statement.
struct Slot {
  enum class Source { Value, Today, Now };

  Source source = Source::Value;
  std::size_t index = 0;    ///< Which of the caller's values.
  bool onlyTested = false;  ///< It stands before IS NULL, which tells the server nothing of its type.
};

struct PostgresSql {
  std::string text;
  std::vector<Slot> slots;
  bool controlsTransaction = false;
  /// A value bounds a BETWEEN, from whose ends the server counts the rows that it selects, and no column is
  /// looked up by a value: the best plan may change with the values. The plan of any other statement is that
  /// of its keys.
  bool planDependsOnValues = false;
};

/// Rewrites a statement for PostgreSQL. Each use of a value becomes a parameter of its own, typed by its
/// own place, and so does each reading of the clock. With `collate`, new text columns sort as they are read.
PostgresSql ToPostgresDialect(std::string_view statement, bool collate);

}  // namespace folha::host
