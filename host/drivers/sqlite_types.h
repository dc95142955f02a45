#pragma once

#include <optional>
#include <string_view>

#include "platform/core/value.h"

namespace folha::host {

/// SQLite takes a declared type as a hint. This is what the type would mean to a strict database.
struct SqlType {
  ValueType values = ValueType::Null;  ///< Null for a type that is left to SQLite.
  int size = 0;   ///< Characters of a text, digits of a NUMERIC, bits of an integer; or 0.
  int scale = 0;  ///< Decimals of a NUMERIC that has a size.
};

/// What NUMERIC is called in an SQLite file. Under its own name a whole amount would be stored as an
/// integer, and divided as one.
inline constexpr std::string_view kStoredNumeric = "REAL_NUMERIC";

/// Reads a type such as "NUMERIC(14, 2)".
SqlType ParseSqlType(std::string_view declaration);

/// The moment that a text spells, the database's way or the Brazilian one.
std::optional<DateTime> ReadMoment(std::string_view text);

/// The value as CAST gives it: numbers rounded, texts cut. Throws when it is not of that type or too large.
Value CastTo(const Value& value, SqlType type);
/// The value as a column holds it: the same, but a text that is too long is refused.
Value StoreAs(const Value& value, SqlType type);

}  // namespace folha::host
