/*
 * Keeps SQL text and the values of its `?` in step while pieces are joined into a statement.
 */
#include "platform/data/sql_fragment.h"

#include "platform/core/error.h"

namespace folha {

SqlFragment::SqlFragment(std::string text, Values values)
    : text_(std::move(text)), bindings_(std::move(values)) {
  for (const Value& value : bindings_) {
    if (value.Type() == ValueType::Text && value.AsString().find('\0') != std::string::npos) {
      throw EConvertError("Texto inválido para um comando SQL.");
    }
  }
}

SqlFragment& SqlFragment::operator+=(const SqlFragment& more) {
  // Text and values both grow at the end: "a = ?" with 1 and " AND b = ?" with 2 bind 1, then 2.
  text_ += more.text_;
  bindings_.insert(bindings_.end(), more.bindings_.begin(), more.bindings_.end());
  return *this;
}

SqlFragment FormatSql(std::string_view pattern, std::initializer_list<SqlFragment> pieces) {
  SqlFragment sql;
  // Pieces are added as the pattern reaches them, so their values follow the order of the text.
  ReadPattern(
      pattern, pieces.size(), [&](std::string_view literal) { sql += SqlFragment(literal); },
      [&](std::size_t index) { sql += std::data(pieces)[index]; });
  return sql;
}

}  // namespace folha
