/*
 * Carries values between the platform and PostgreSQL in the server's text format. Outward,
 * ParameterType proposes a type for a value, and ParameterText writes the text for whatever type
 * the caller passes, which may differ from the value's own. Inward, ResultColumns and ReadCell
 * both go through ValueTypeOf, so a column's announced type and the reading of its cells agree.
 */
#include "host/drivers/postgres_rows.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

enum BuiltInType : Oid {
  kBool = 16,
  kBytea = 17,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kFloat4 = 700,
  kFloat8 = 701,
  kPaddedChar = 1042,
  kDate = 1082,
  kTimestamp = 1114,
  kNumeric = 1700,
};

/// A condition reads as 1 or 0, which is all that SQLite has for one.
ValueType ValueTypeOf(Oid type) {
  switch (type) {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8: return ValueType::Integer;
    case kFloat4:
    case kFloat8:
    case kNumeric: return ValueType::Real;
    case kDate: return ValueType::Date;
    case kTimestamp: return ValueType::DateTime;
    case kBytea: return ValueType::Blob;
    // Types not listed, such as uuid or json, come as the server's own text.
    default: return ValueType::Text;
  }
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex = "\\x";
  // The byte must be unsigned, or one from 0x80 up could give a negative index. 0x4F becomes "4f".
  for (const unsigned char byte : bytes) hex.append({kDigits[byte >> 4], kDigits[byte & 0xF]});
  return hex;
}

Value FromHex(const char* hex) {
  std::size_t size = 0;
  // libpq allocates this buffer, so PQfreemem must release it.
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      PQunescapeBytea(reinterpret_cast<const unsigned char*>(hex), &size), PQfreemem);
  if (!bytes) throw std::bad_alloc();
  return Value::Blob({reinterpret_cast<const char*>(bytes.get()), size});
}

/// A text in the place of a number or date is read as the platform reads it: blank is null.
std::optional<std::string> TextAs(std::string_view text, ValueType wanted) {
  if (wanted == ValueType::Text) return std::string(text);
  if (IsBlank(text)) return std::nullopt;
  const bool numeric = wanted == ValueType::Integer || wanted == ValueType::Real;
  // A text that already is an SQL number goes unchanged. One that neither function can read also
  // goes as it is, and the server has to judge it.
  const auto number = numeric && !FromSqlNumber(text) ? TryStrToFloat(text) : std::nullopt;
  return number ? ToSqlNumber(*number) : std::string(text);
}

template <typename T>
T Required(std::optional<T> read, std::string_view text) {
  if (!read) ThrowDatabaseError("valor ilegível: " + std::string(text));
  return *read;
}

Value ReadCell(std::string_view text, Oid type, TextPool& texts) {
  switch (ValueTypeOf(type)) {
    case ValueType::Integer: {
      // from_chars leaves the number alone when it finds no digits, so "t" stays 1 and "f" stays
      // 0, while "42" overwrites it.
      std::int64_t number = text == "t";
      std::from_chars(text.data(), text.data() + text.size(), number);
      return number;
    }
    case ValueType::Real: return Required(FromSqlNumber(text), text);
    case ValueType::Date: return Required(FromIsoText(text), text).date;
    case ValueType::DateTime: return Required(FromIsoText(text), text);
    case ValueType::Blob: return FromHex(text.data());
    // The server pads CHAR(n) with spaces: "AB   " is cut to "AB". For nothing but spaces, npos +
    // 1 wraps to 0 and leaves an empty text.
    default: return texts.Share(type == kPaddedChar ? text.substr(0, text.find_last_not_of(' ') + 1) : text);
  }
}

}  // namespace

Oid ParameterType(const Value& value) {
  switch (value.Type()) {
    // 2147483647 still goes as int4, and 2147483648 needs int8.
    case ValueType::Integer: return std::in_range<std::int32_t>(value.AsInt64()) ? kInt4 : kInt8;
    case ValueType::Real: return kNumeric;
    case ValueType::Date: return kDate;
    case ValueType::DateTime: return kTimestamp;
    case ValueType::Blob: return kBytea;
    default: return kInferredType;
  }
}

std::optional<std::string> ParameterText(const Value& value, Oid type) {
  if (value.IsNull()) return std::nullopt;
  // A text bound for a bytea is written in hex too, or the server would take its backslashes for
  // escapes.
  if (type == kBytea || value.Type() == ValueType::Blob) return ToHex(value.AsString());
  switch (value.Type()) {
    case ValueType::Real: return ToSqlNumber(value.AsFloat());
    case ValueType::Date:
    case ValueType::DateTime: return ToIsoText(value.AsDateTime());
    case ValueType::Text: return TextAs(value.View(), ValueTypeOf(type));
    default: return value.AsString();
  }
}

std::vector<Column> ResultColumns(const PGresult* rows) {
  std::vector<Column> columns;
  for (int column = 0; column < PQnfields(rows); ++column) {
    // PostgreSQL folds unquoted names to lower case, hence the upper case here.
    columns.push_back({UpperCase(PQfname(rows, column)), ValueTypeOf(PQftype(rows, column))});
  }
  return columns;
}

void AppendRows(const PGresult* rows, TextPool& texts, QueryResult& result) {
  const int columns = PQnfields(rows);
  for (int row = 0; row < PQntuples(rows); ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::string_view text(PQgetvalue(rows, row, column), PQgetlength(rows, row, column));
      // libpq gives an empty string for a null, which ReadCell would turn into 0 in an integer
      // column.
      result.cells.push_back(PQgetisnull(rows, row, column) ? Value()
                                                            : ReadCell(text, PQftype(rows, column), texts));
    }
  }
}

}  // namespace folha::host
