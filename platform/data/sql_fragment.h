#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace folha {

/// A piece of SQL with the values that it binds, so that a condition built at run time is one text
/// whatever its values, prepared once, and no value is ever written into the text. In the text each `?`
/// stands for the next of its values; `:name` parameters are bound by the caller, as in any statement.
class SqlFragment {
 public:
  SqlFragment() = default;
  /// A text without values of its own.
  SqlFragment(std::string text) : text_(std::move(text)) {}
  SqlFragment(std::string_view text) : text_(text) {}
  SqlFragment(const char* text) : text_(text) {}
  /// A text whose `?` stand, in order, for `values`. A text value may not hold a NUL character, which one
  /// of the databases would cut the value at.
  SqlFragment(std::string text, Values values);

  const std::string& Text() const { return text_; }
  /// The values of its `?`, in the order in which they stand.
  const Values& Bindings() const { return bindings_; }
  bool IsEmpty() const { return text_.empty(); }

  SqlFragment& operator+=(const SqlFragment& more);
  friend SqlFragment operator+(SqlFragment first, const SqlFragment& second) { return first += second; }

 private:
  std::string text_;
  Values bindings_;
};

/// `pattern` with its directives filled by the pieces, as Format fills them, each piece bringing its values.
SqlFragment FormatSql(std::string_view pattern, std::initializer_list<SqlFragment> pieces);

}  // namespace folha
