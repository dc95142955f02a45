#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/value.h"

namespace folha {

/// Values by case-blind name, in the order in which they were first set:
/// `TParams{{"pCodigoEmpresa", 1}, {"pData", date}}`.
class TParams {
 public:
  struct Item {
    std::string name;
    Value value;
  };

  TParams() = default;
  TParams(std::initializer_list<Item> items);

  /// Adds the name, or replaces its value.
  void Set(std::string_view name, Value value);
  /// The value of that name, or nullptr.
  const Value* Find(std::string_view name) const;
  /// The value of that name; null when there is none.
  const Value& operator[](std::string_view name) const;

  bool IsEmpty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Item> items_;
};

}  // namespace folha
