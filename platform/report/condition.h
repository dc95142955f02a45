#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace folha {

/// A test over named texts, such as "pExibir=3,4 !pLote". Its terms must all hold: `name` is filled,
/// `!name` is blank, `name=a,b` is one of those values and `name!=a,b` is none of them.
class Condition {
 public:
  using Reader = std::function<std::string(std::string_view name)>;

  /// Always holds.
  Condition() = default;
  explicit Condition(std::string_view text);

  bool Holds(const Reader& read) const;

 private:
  struct Term {
    std::string name;
    std::vector<std::string> values;
    bool negated = false;
  };

  std::vector<Term> terms_;
};

}  // namespace folha
