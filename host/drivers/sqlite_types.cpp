/*
 * Reads SQL type declarations and converts values to them as a strict database would. ParseSqlType
 * yields the SqlType that steers CastTo, and StoreAs adds a length check before going the same
 * way. A value that does not fit raises an exception, which the SQL functions turn into the
 * statement's error.
 */
#include "host/drivers/sqlite_types.h"

#include <cmath>
#include <cstdint>

#include "host/drivers/cells.h"
#include "host/drivers/sql_text.h"
#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

double ToNumber(const Value& value) {
  if (value.Type() != ValueType::Text) return value.AsFloat();
  const auto number = FromSqlNumber(Trim(value.View()));
  return number ? *number : value.AsFloat();
}

void CheckBelow(double number, double limit) {
  if (std::abs(number) >= limit) throw EConvertError("o número " + FloatToStr(number) + " não cabe no campo");
}

Value ToInteger(const Value& value, SqlType type) {
  const std::int64_t number = value.AsInt64();
  // For a SMALLINT the limit is 2 to the 15th: 32767 passes and 32768 is refused.
  CheckBelow(static_cast<double>(number), std::ldexp(1, type.size - 1));
  return number;
}

Value ToReal(const Value& value, SqlType type) {
  if (type.size == 0) return ToNumber(value);
  // Rounding comes before the check because it can add a digit: in a NUMERIC(5, 2) the limit is
  // 1000, so 999.99 fits, but 999.999 rounds to 1000 and is refused.
  const double number = RoundValor(ToNumber(value), type.scale);
  CheckBelow(number, std::pow(10, type.size - type.scale));
  return number;
}

DateTime ToMoment(const Value& value) {
  const auto moment = FromIsoText(value.View());
  return moment ? *moment : value.AsDateTime();
}

Value ToText(const Value& value) {
  if (value.Type() == ValueType::Text) return value;
  return value.Type() == ValueType::Real ? ToSqlNumber(value.AsFloat()) : value.AsString();
}

bool IsTooLong(std::string_view text, SqlType type) {
  const auto limit = static_cast<std::size_t>(type.size);
  // Bytes are compared first because they are cheap and never fewer than the characters. "ação"
  // has 6 bytes but 4 characters, so it still fits a VARCHAR(4).
  return limit > 0 && text.size() > limit && Length(text) > limit;
}

}  // namespace

SqlType ParseSqlType(std::string_view declaration) {
  const SqlText sql(declaration);
  const std::size_t open = sql.Find(0, {"("});
  // In "NUMERIC(14, 2)" the parenthesis is token 1, the size token 2 and the scale token 4, past
  // the comma.
  const int size = StrToIntDef(sql.Text(open + 1));

  if (sql.Is(0, "SMALLINT")) return {ValueType::Integer, 16};
  if (sql.IsAny(0, {"INTEGER", "INT"})) return {ValueType::Integer, 32};
  if (sql.Is(0, "BIGINT")) return {ValueType::Integer, 64};
  if (sql.IsAny(0, {"NUMERIC", "DECIMAL", kStoredNumeric})) {
    return {ValueType::Real, size, StrToIntDef(sql.Text(open + 3))};
  }
  if (sql.IsAny(0, {"DOUBLE", "FLOAT", "REAL"})) return {ValueType::Real};
  if (sql.IsAny(0, {"VARCHAR", "CHAR", "CHARACTER", "TEXT"})) return {ValueType::Text, size};
  if (sql.Is(0, "DATE")) return {ValueType::Date};
  if (sql.Is(0, "TIMESTAMP")) return {ValueType::DateTime};
  if (sql.IsAny(0, {"BLOB", "BYTEA"})) return {ValueType::Blob};
  return {};
}

std::optional<DateTime> ReadMoment(std::string_view text) {
  if (const auto moment = FromIsoText(text)) return moment;
  if (text.find('/') == std::string_view::npos) return std::nullopt;
  const auto date = TryStrToDate(text);
  return date ? std::optional(DateTime{*date}) : std::nullopt;
}

// The type must not be Null, which would fall through to the last line and be read as a moment;
// the rewriting passes make no call for such a type.
Value CastTo(const Value& value, SqlType type) {
  if (value.IsNull()) return value;
  if (type.values == ValueType::Blob) return Value::Blob(value.AsString());
  if (type.values == ValueType::Text) {
    const Value text = ToText(value);
    return IsTooLong(text.View(), type) ? Substring(text.View(), 0, type.size) : text;
  }

  // Blank text becomes null for numbers and dates. The test stands after the text branch so that a
  // text column keeps its blanks.
  if (value.Type() == ValueType::Text && IsBlank(value.View())) return {};
  if (type.values == ValueType::Integer) return ToInteger(value, type);
  if (type.values == ValueType::Real) return ToReal(value, type);
  return type.values == ValueType::Date ? Value(ToMoment(value).date) : Value(ToMoment(value));
}

Value StoreAs(const Value& value, SqlType type) {
  // Trailing spaces do not count: 'ab   ' goes into a VARCHAR(3) and is then cut to 'ab ', while
  // 'abcd' throws.
  if (type.values == ValueType::Text && IsTooLong(TrimRight(ToText(value).View()), type)) {
    throw EConvertError(Format("o texto '%s' tem mais de %d caracteres", {value, type.size}));
  }
  return CastTo(value, type);
}

}  // namespace folha::host
