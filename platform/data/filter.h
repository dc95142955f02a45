#pragma once

#include <string>
#include <vector>

#include "platform/core/value.h"

namespace folha {

enum class Relation { Equal, Less, Greater };

/// What one column of a row must hold. Null is equal to null alone, and neither less nor greater.
struct FilterTerm {
  std::string column;
  Value value;
  Relation relation = Relation::Equal;
};

/// Conditions that must all hold: `{{"CodigoEmpresa", 1}, {"ValorEvento", 0, Relation::Greater}}`.
using Filter = std::vector<FilterTerm>;

/// The rows whose leading index columns lie between two keys, both included. Without keys, all rows.
struct Range {
  Values from;
  Values to;
};

}  // namespace folha
